#!/usr/bin/python3
"""Reads Lexamo's windows through AT-SPI, as a screen reader such as Orca
does: the names of the main menu's lists (through their labels), the names
of the quiz inputs, and the marks that a check announces.

Run inside its own D-Bus session with the accessibility bus started and an X
server on DISPLAY (run_atspi_test.sh does that). Arguments: the program and
the folder to start it in. Exit 0 on success, 1 on a failure."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, folder = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def wait_for(find, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        pump(0.2)
    print("FAIL: never appeared:", what, flush=True)
    sys.exit(1)


def descendants(node, role=None):
    found = []
    if node is None:
        return found
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if role is None or child.getRole() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


def lexamo_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "lexamo":
            return app
    return None


def window(title_start):
    app = lexamo_app()
    if app is None:
        return None
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name.startswith(title_start) and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "activate"):
            action.doAction(i)
            return
    action.doAction(0)


def button(win, name):
    for b in descendants(win, pyatspi.ROLE_PUSH_BUTTON):
        if b.name == name:
            return b
    return None


announced = {}


def on_description(event):
    announced[event.source.name] = announced.get(event.source.name, 0) + 1


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
process = subprocess.Popen([program], cwd=folder, env=env)
try:
    menu = wait_for(lambda: window("Lexamo 3.0 - Hauptm"), "the main menu")
    lists = descendants(menu, pyatspi.ROLE_COMBO_BOX)
    check([labelled_by(l) for l in lists] == [["Zeit:"], ["von"], ["bis"]],
          "the lists are labelled Zeit:, von, bis: %s" % [labelled_by(l) for l in lists])
    logos = [g.name for g in descendants(menu, pyatspi.ROLE_IMAGE)]
    check(len(logos) == 1 and "Logo" in logos[0], "one picture named Logo: %s" % logos)

    press(wait_for(lambda: button(menu, "OK"), "the OK button"))
    quiz = wait_for(lambda: window("Lexamo 3.0 - Verbenabfrage"), "the quiz")
    inputs = wait_for(lambda: [n for n in descendants(quiz) if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                               and n.getState().contains(pyatspi.STATE_EDITABLE)], "the inputs")
    names = [n.name for n in inputs]
    check(sorted(names) == sorted(["Infinitiv", "je/j'", "tu", "il", "nous", "vous", "ils"]),
          "the inputs are named by their rows: %s" % names)
    infinitive = [n for n in inputs if n.name == "Infinitiv"]
    check(infinitive and infinitive[0].description != "", "the infinitive input is described by the prompt")

    # Every answer wrong: more than three wrong rows show the solutions.
    pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
    for n in inputs:
        n.queryEditableText().setTextContents("xyz")
    press(button(quiz, "Fertig!"))
    pump(1.5)
    descriptions = {n.name: n.description for n in inputs}
    check(all("falsch, Lösung: " in d for d in descriptions.values()),
          "every input tells its mark and solution: %s" % descriptions)
    check(sorted(announced) == sorted(names) and set(announced.values()) == {1},
          "each input's change was announced once: %s" % announced)
    print("read: lists labelled by %s; inputs %s; announced %s" % ([labelled_by(l) for l in lists], names, announced))

    press(wait_for(lambda: button(quiz, "Beenden"), "the quit button"))
    process.wait(timeout=20)
    check(process.returncode == 0, "the program ended with status 0, not %s" % process.returncode)
finally:
    if process.poll() is None:
        process.kill()

sys.exit(1 if failures else 0)
