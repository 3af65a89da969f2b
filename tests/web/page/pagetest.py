"""What the page's tests share: the program's dialogs as the page shows
them (web/README.md: the running dialog's layer is #lexamo-dialog-<template>)
and the ways a learner reaches them."""

from __future__ import annotations

import webtest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

MAIN_MENU, QUIZ, RESULTS, ABOUT, MISTAKES = 102, 103, 104, 120, 121


def layer(template: int) -> str:
    return f"#lexamo-dialog-{template}"


def wait_dialog(session: webtest.Session, template: int, timeout: float = 30) -> None:
    """Waits until the dialog's layer is shown and is the one that takes input."""
    webtest.wait_until(
        lambda: webtest.shown(session.driver, layer(template))
        and session.driver.execute_script("return !document.querySelector(arguments[0]).inert", layer(template)),
        f"dialog {template}",
        timeout,
    )


def wait_gone(session: webtest.Session, template: int) -> None:
    webtest.wait_until(lambda: not webtest.shown(session.driver, layer(template)), f"dialog {template} to end")


def control(session: webtest.Session, template: int, selector: str):
    return session.driver.find_element(By.CSS_SELECTOR, f"{layer(template)} {selector}")


def button(session: webtest.Session, template: int, text: str):
    """A push button of the dialog's client area by the text it shows."""
    for element in session.driver.find_elements(By.CSS_SELECTOR, f"{layer(template)} .lexamo-client button"):
        if element.text == text and element.is_displayed():
            return element
    raise LookupError(f"no button {text!r} in dialog {template}")


def inputs(session: webtest.Session):
    return session.driver.find_elements(By.CSS_SELECTOR, f"{layer(QUIZ)} input")


def keys(session: webtest.Session, *sequence: str) -> None:
    """Keys as the learner presses them, into whatever has the focus."""
    ActionChains(session.driver).send_keys(*sequence).perform()


def focused(session: webtest.Session):
    return session.driver.switch_to.active_element


def start(session: webtest.Session) -> None:
    session.open()
    webtest.wait_until(lambda: webtest.main_menu_shown(session.driver), "the main menu")
    wait_dialog(session, MAIN_MENU)


def answer_wrongly(session: webtest.Session) -> None:
    """Types a wrong answer into each of the seven rows, from the first input
    on, with Tab between them, and checks with Enter."""
    for row in range(7):
        keys(session, "x")
        keys(session, Keys.ENTER if row == 6 else Keys.TAB)


def check(condition: bool, what: str) -> None:
    if not condition:
        raise AssertionError(what)
