#!/usr/bin/python3
"""What a screen reader learns of the page, read from Chromium's
accessibility tree (DevTools' Accessibility.getFullAXTree), against what the
desktop gives (tests/quizdialog/AccessibilityTest.cpp, tests/atspi): the
main menu's lists named by their labels, its groups and logo, the menu bar;
the quiz's seven inputs named by their rows and described by the prompt,
then by their marks after a check; the accent buttons by their letters'
names in the "Akzente" group; the dialogs by their titles."""

from selenium.webdriver.common.keys import Keys

import webtest
from pagetest import QUIZ, answer_wrongly, button, check, keys, start, wait_dialog

ROWS = ["Infinitiv", "je/j'", "tu", "il", "nous", "vous", "ils"]


def tree(session: webtest.Session) -> list[dict]:
    """The nodes a screen reader is shown: not ignored (inert and hidden
    parts of the page are ignored)."""
    nodes = session.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    return [node for node in nodes if not node.get("ignored")]


def value(node: dict, key: str) -> str:
    return str(node.get(key, {}).get("value", ""))


def named(nodes: list[dict], role: str) -> list[str]:
    return [value(node, "name") for node in nodes if value(node, "role") == role]


def described(nodes: list[dict], role: str) -> list[tuple[str, str]]:
    return [(value(node, "name"), value(node, "description")) for node in nodes if value(node, "role") == role]


def main_menu(session: webtest.Session) -> None:
    nodes = tree(session)
    check(named(nodes, "dialog") == ["Lexamo 3.0 - Hauptmenü"], f"dialogs: {named(nodes, 'dialog')}")
    check(named(nodes, "combobox") == ["Zeit", "von", "bis"], f"lists: {named(nodes, 'combobox')}")
    check(named(nodes, "group") == ["Zeit wählen", "Lektion(en) wählen"], f"groups: {named(nodes, 'group')}")
    images = named(nodes, "img") + named(nodes, "image")
    check(len(images) == 1 and "Logo" in images[0], f"pictures: {images}")
    check({"OK", "Beenden"} <= set(named(nodes, "button")), f"buttons: {named(nodes, 'button')}")
    check(named(nodes, "menubar") == ["Menü"] and {"Lexamo", "Hilfe"} <= set(named(nodes, "menuitem")),
          f"menu bar: {named(nodes, 'menubar')} {named(nodes, 'menuitem')}")


def quiz_before_check(session: webtest.Session) -> None:
    nodes = tree(session)
    check(len(named(nodes, "dialog")) == 1 and "Verbenabfrage" in named(nodes, "dialog")[0],
          f"only the quiz is read: {named(nodes, 'dialog')}")
    inputs = described(nodes, "textbox")
    check([name for name, _ in inputs] == ROWS, f"inputs: {inputs}")
    check(inputs[0][1] != "" and all(d == "" for _, d in inputs[1:]), f"the prompt describes the infinitive: {inputs}")
    check("Akzente" in named(nodes, "group"), f"groups: {named(nodes, 'group')}")
    accents = [name for name in named(nodes, "button") if " mit " in name]
    check("e mit Akut" in accents and "c mit Cedille" in accents, f"accent buttons: {accents}")
    check({"Fertig!", "Hauptmenü", "Beenden"} <= set(named(nodes, "button")), f"buttons: {named(nodes, 'button')}")


def quiz_after_check(session: webtest.Session) -> None:
    inputs = described(tree(session), "textbox")
    # Seven wrong rows: each one is "falsch" with its solution.
    check(all("falsch, Lösung: " in d for _, d in inputs), f"marks: {inputs}")
    check(" – falsch, Lösung: " in inputs[0][1], f"the infinitive keeps its prompt: {inputs[0]}")


def test(session: webtest.Session) -> None:
    start(session)
    main_menu(session)
    keys(session, Keys.ENTER)
    wait_dialog(session, QUIZ)
    quiz_before_check(session)
    answer_wrongly(session)
    webtest.wait_until(lambda: button(session, QUIZ, "Weiter >"), "the check")
    quiz_after_check(session)


if __name__ == "__main__":
    webtest.main(test)
