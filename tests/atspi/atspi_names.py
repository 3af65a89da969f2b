#!/usr/bin/python3
"""Reads Lexamo's windows through AT-SPI, as a screen reader such as Orca
does: the names of the main menu's lists (through their labels), the names
of the quiz inputs, and the marks that a check announces. Then, as a
screen-reader user would: the "Akzente" group's "c mit Cedille" puts ç into
the focused input at its caret; with both verbs of "Leçon 1" left wrong, the
results offer "Fehler üben", which starts a quiz of those two verbs titled
as a round of mistakes; its results offer "Fehler anzeigen", whose list
reads the verbs with their solutions.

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


def live(node):
    """The node with what AT-SPI has cached of it and below it dropped: its
    name, description, states and children are asked of the program again."""
    node.clear_cache()
    return node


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
        if w is not None and w.name.startswith(title_start) and live(w).getState().contains(pyatspi.STATE_SHOWING):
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


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def quiz_inputs(win):
    return [n for n in descendants(win) if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
            and n.getState().contains(pyatspi.STATE_EDITABLE)]


def named(nodes, name):
    found = [n for n in nodes if n.name == name]
    return found[0] if found else None


def answer_all_wrong(win):
    """Types "xyz" into every input and checks: seven wrong rows reveal the
    solutions. Returns the German infinitive, the French one, and the
    solutions of rows 1-6 by row name, read from the inputs' descriptions."""
    check_button = wait_for(lambda: button(win, "Fertig!"), "a verb to answer")
    inputs = quiz_inputs(win)
    for n in inputs:
        n.queryEditableText().setTextContents("xyz")
    press(check_button)
    wait_for(lambda: button(win, "Weiter >"), "the verb revealed")
    solutions = {}
    german = french = None
    for n in inputs:
        description = live(n).description
        if n.name == "Infinitiv":
            german, _, mark = description.partition(" – ")
            french = mark.partition("Lösung: ")[2]
        else:
            solutions[n.name] = description.partition("Lösung: ")[2]
    return german, french, solutions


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

    # The accent row: a group "Akzente" of buttons named by their letters.
    accents = wait_for(lambda: named(descendants(quiz), "Akzente"), 'the group "Akzente"')
    letters = [accents.getChildAtIndex(i) for i in range(accents.childCount)]
    letter_names = [b.name for b in letters]
    accent_role = accents.getRoleName()
    # Qt gives a grouping to AT-SPI as a panel, which Orca reads with its name.
    check(accents.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING),
          "the accent row is read as a group: %s" % accent_role)
    check(all(b.getRole() == pyatspi.ROLE_PUSH_BUTTON for b in letters) and "c mit Cedille" in letter_names
          and "e mit Akut" in letter_names, "the group holds buttons named by their letters: %s" % letter_names)
    check(all(not b.getState().contains(pyatspi.STATE_FOCUSABLE) for b in letters),
          "the letter buttons are not focusable")

    # The second verb: "ç" into "nous", at the caret, which had the focus.
    press(button(quiz, "Weiter >"))
    wait_for(lambda: button(quiz, "Fertig!"), "the next verb")
    nous = named(quiz_inputs(quiz), "nous")
    nous.queryComponent().grabFocus()
    wait_for(lambda: live(nous).getState().contains(pyatspi.STATE_FOCUSED), "the focus in the nous input")
    nous.queryEditableText().setTextContents("commenons")
    nous.queryText().setCaretOffset(6)
    press(named(letters, "c mit Cedille"))
    wait_for(lambda: text_of(nous) == "commençons" or None, "ç in the nous input: %s" % text_of(nous))
    pump(0.3)
    check(live(nous).getState().contains(pyatspi.STATE_FOCUSED), "the nous input keeps the focus")
    check(nous.queryText().caretOffset == 7, "the caret after the ç: %d" % nous.queryText().caretOffset)

    # Both verbs wrong: the results offer a round of the mistakes.
    answer_all_wrong(quiz)
    press(button(quiz, "Weiter >"))
    results = wait_for(lambda: window("Ende der Verbenabfrage"), "the results")
    wait_for(lambda: button(results, "Fehler anzeigen"), 'the results offer "Fehler anzeigen"')
    press(wait_for(lambda: button(results, "Fehler üben"), 'the results offer "Fehler üben"'))

    # The round: two verbs, titled as a round of mistakes, the menu hidden.
    title = "Lexamo 3.0 - Verbenabfrage - présent - Fehler üben"
    round_quiz = wait_for(lambda: window(title), "the round of mistakes")
    check(round_quiz.name == title, "the round's title: %s" % round_quiz.name)
    count = [n.name for n in descendants(round_quiz, pyatspi.ROLE_LABEL) if n.name.startswith("Anzahl Verben: ")]
    check(count == ["Anzahl Verben: 2"], "the round asks two verbs: %s" % count)
    check(window("Lexamo 3.0 - Hauptm") is None, "the main menu stays hidden")
    missed = []
    for verb in range(2):
        missed.append(answer_all_wrong(round_quiz))
        press(button(round_quiz, "Weiter >"))
    results = wait_for(lambda: window("Ende der Verbenabfrage"), "the round's results")
    wait_for(lambda: button(results, "Fehler üben"), "the round's results offer another round")
    press(wait_for(lambda: button(results, "Fehler anzeigen"), 'the round\'s results offer "Fehler anzeigen"'))

    # The list: the verbs in the order asked, each row typed and solved.
    listing = wait_for(lambda: window("Fehler der Verbenabfrage"), "the list of mistakes")
    text = wait_for(lambda: named(descendants(listing, pyatspi.ROLE_TEXT), "Falsch konjugierte Verben"),
                    "the list's text")
    shown = text_of(text)
    expected = ["Zeit: présent", ""]
    for german, french, solutions in missed:
        expected.append("%s – %s" % (german, french))
        expected.append("    Infinitiv: xyz – Lösung: %s" % french)
        for row in ["je/j'", "tu", "il", "nous", "vous", "ils"]:
            expected.append("    %s: xyz – Lösung: %s" % (row, solutions[row]))
        expected.append("")
    check(shown.split("\n") == expected[:-1] + [""],
          "the list reads the verbs with their solutions:\n%s\nexpected:\n%s" % (shown, "\n".join(expected)))
    check(not text.getState().contains(pyatspi.STATE_EDITABLE), "the list cannot be changed")
    print("read: accent %s %s; the list:\n%s" % (accent_role, letter_names, shown))

    press(button(listing, "OK"))
    results = wait_for(lambda: window("Ende der Verbenabfrage"), "the results after the list")
    press(button(results, "OK"))
    menu = wait_for(lambda: window("Lexamo 3.0 - Hauptm"), "the main menu again")
    press(wait_for(lambda: button(menu, "Beenden"), "the quit button"))
    process.wait(timeout=20)
    check(process.returncode == 0, "the program ended with status 0, not %s" % process.returncode)
finally:
    if process.poll() is None:
        process.kill()

sys.exit(1 if failures else 0)
