#!/usr/bin/python3
"""The whole flow in headless Chromium, as a learner goes it: the main menu,
F1 opens its help topic in a second window, a quiz of "Leçon 1" through the
keyboard to the results, an accent button types its letter (with Shift its
capital) into the focused input, "Fehler anzeigen" over the results and
"Fehler üben", back to the main menu, and "Beenden" ends: the page says so
and the help window is gone. Takes the pictures of each step (--output)."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import webtest
from pagetest import (ABOUT, MAIN_MENU, MISTAKES, QUIZ, RESULTS, answer_wrongly, button, check, control, focused, inputs,
                      keys, layer, start, wait_dialog, wait_gone)


def help_topic(session: webtest.Session) -> None:
    driver = session.driver
    page = driver.current_window_handle
    keys(session, Keys.F1)
    webtest.wait_until(lambda: len(driver.window_handles) == 2, "the help window")
    driver.switch_to.window([handle for handle in driver.window_handles if handle != page][0])
    webtest.wait_until(lambda: driver.current_url.endswith("/help/hauptmenue.html"), "the main menu's help topic")
    check("Zeit und Lektionen" in driver.title, f"help page title {driver.title!r}")
    driver.switch_to.window(page)


def accent_button(session: webtest.Session) -> None:
    """The accent row types into the input the learner was in, and leaves
    the focus there."""
    keys(session, Keys.TAB)  # row "je/j'"
    target = focused(session)
    check(target == inputs(session)[1], "Tab goes to the second row")
    accent = button(session, QUIZ, "é")
    accent.click()
    ActionChains(session.driver).key_down(Keys.SHIFT).click(accent).key_up(Keys.SHIFT).perform()
    check(target.get_attribute("value") == "éÉ", f"accent typed: {target.get_attribute('value')!r}")
    check(focused(session) == target, "the focus stays in the input")
    target.clear()
    keys(session, Keys.SHIFT, Keys.TAB, Keys.NULL)  # back to the infinitive


def about_box_by_keyboard(session: webtest.Session) -> None:
    """F10 goes to the menu bar, the arrows open "Hilfe", its mnemonic "i"
    runs "Info über Lexamo..."; Enter closes the box and the focus is back
    where it was."""
    before = focused(session)
    keys(session, Keys.F10, Keys.ARROW_RIGHT, Keys.ARROW_DOWN)
    check(focused(session).text == "Lexamo Hilfe", f"the first item of Hilfe: {focused(session).text!r}")
    keys(session, "i")
    wait_dialog(session, ABOUT)
    check(session.driver.title == "Info über Lexamo...", f"about box title {session.driver.title!r}")
    keys(session, Keys.ENTER)
    wait_dialog(session, MAIN_MENU)
    webtest.wait_until(lambda: focused(session) == before, "the focus back in the main menu")


def test(session: webtest.Session) -> None:
    driver = session.driver
    start(session)
    check(driver.title == "Lexamo 3.0 - Hauptmenü", f"title {driver.title!r}")
    check(focused(session) == control(session, MAIN_MENU, "select"), "the tense list has the focus")
    session.screenshot("web-main-menu")
    help_topic(session)
    about_box_by_keyboard(session)

    # présent, Leçon 1 to Leçon 1 (avoir and être): Enter is "OK".
    keys(session, Keys.ENTER)
    wait_dialog(session, QUIZ)
    check(not webtest.shown(driver, layer(MAIN_MENU)), "the main menu is hidden while the quiz runs")
    check(focused(session) == inputs(session)[0], "the infinitive's input has the focus")
    accent_button(session)
    keys(session, Keys.ESCAPE)  # the quiz ignores it, as on the desktop
    check(webtest.shown(driver, layer(QUIZ)) and focused(session) == inputs(session)[0], "Escape leaves the quiz be")

    answer_wrongly(session)
    webtest.wait_until(lambda: button(session, QUIZ, "Weiter >"), "the check")
    session.screenshot("web-quiz")
    keys(session, Keys.ENTER)
    webtest.wait_until(lambda: button(session, QUIZ, "Fertig!") and focused(session) == inputs(session)[0],
                       "the second verb")
    answer_wrongly(session)
    webtest.wait_until(lambda: button(session, QUIZ, "Weiter >"), "the second check")
    keys(session, Keys.ENTER)

    wait_dialog(session, RESULTS)
    check(webtest.shown(driver, layer(QUIZ)), "the quiz stays below the results")
    session.screenshot("web-results")
    button(session, RESULTS, "Fehler anzeigen").click()
    wait_dialog(session, MISTAKES)
    listed = control(session, MISTAKES, "textarea").get_attribute("value")
    check("avoir" in listed and "être" in listed, f"the list of mistakes: {listed!r}")
    session.screenshot("web-mistakes-list")
    keys(session, Keys.ESCAPE)
    wait_gone(session, MISTAKES)
    wait_dialog(session, RESULTS)

    button(session, RESULTS, "Fehler üben").click()
    webtest.wait_until(lambda: "Fehler üben" in driver.title, "a round of the mistakes")
    wait_dialog(session, QUIZ)
    button(session, QUIZ, "Hauptmenü").click()
    wait_dialog(session, MAIN_MENU)
    check(driver.title == "Lexamo 3.0 - Hauptmenü", f"back in the main menu: {driver.title!r}")

    button(session, MAIN_MENU, "Beenden").click()
    webtest.wait_until(lambda: webtest.shown(driver, ".lexamo-ended"), "the ended page")
    check("beendet" in driver.find_element("css selector", ".lexamo-ended").text, "the page says Lexamo has ended")
    webtest.wait_until(lambda: len(driver.window_handles) == 1, "the help window to close")


if __name__ == "__main__":
    webtest.main(test, default_windows=("1280x800", "1024x768", "390x844"))
