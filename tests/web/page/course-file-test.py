#!/usr/bin/python3
"""A course file that is missing (the server answers 404) or damaged gives
the box the desktop gives, over the main menu, and its OK ends the program:
the page says that Lexamo has ended. A quiz started while its file is still
on its way (a slow network) waits for it and then runs."""

import shutil
import tempfile
from pathlib import Path

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import webtest
from pagetest import check, keys, start

CASES = [
    # what, how the site is changed, the box's text
    ("missing", "hide", 'Die Datei ".\\Verben\\present.dat" konnte nicht geladen werden!'),
    ("damaged", "cut", "Ein unerwarteter Fehler ist aufgetreten!"),
]


def box_text(session: webtest.Session) -> str:
    boxes = [b for b in session.driver.find_elements(By.CSS_SELECTOR, "[role=alertdialog]") if b.is_displayed()]
    return boxes[0].find_element(By.CSS_SELECTOR, ".lexamo-boxtext").text if boxes else ""


def run_case(session: webtest.Session, what: str, expected: str) -> None:
    start(session)
    keys(session, Keys.ENTER)  # présent, Leçon 1
    webtest.wait_until(lambda: box_text(session), f"the box of the {what} file")
    check(box_text(session) == expected, f"{what}: {box_text(session)!r}")
    check(session.driver.title == "Lexamo 3.0", f"{what}: the box's caption {session.driver.title!r}")
    check(webtest.shown(session.driver, "#lexamo-dialog-102"), "the box stands over the main menu")
    session.screenshot(f"course-{what}")
    keys(session, Keys.ENTER)
    webtest.wait_until(lambda: webtest.shown(session.driver, ".lexamo-ended"), "the ended page")


def slow_network(session: webtest.Session) -> None:
    """Every answer of the server takes 1.5 s: the course files arrive well
    after the main menu, and "OK" at once starts a quiz that has to wait."""
    with webtest.Session(session.site, session.output, session.width, session.height) as slow:
        slow.driver.execute_cdp_cmd("Network.enable", {})
        # The service worker's copy would answer at once.
        slow.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        slow.driver.execute_cdp_cmd(
            "Network.emulateNetworkConditions",
            {"offline": False, "latency": 1500, "downloadThroughput": -1, "uploadThroughput": -1},
        )
        start(slow)
        keys(slow, Keys.ENTER)
        check(not webtest.shown(slow.driver, "#lexamo-dialog-103"), "the quiz waits for its file")
        webtest.wait_until(lambda: webtest.shown(slow.driver, "#lexamo-dialog-103"), "the quiz once its file is there")
        check(not box_text(slow), f"no box: {box_text(slow)!r}")


def test(session: webtest.Session) -> None:
    run_case(session, *CASES[0][::2])
    # A copy of the site whose file is cut short in the middle of a block.
    with tempfile.TemporaryDirectory(prefix="lexamo-site-") as folder:
        site = Path(folder) / "site"
        shutil.copytree(session.site, site)
        data = site / "Verben" / "present.dat"
        data.write_bytes(data.read_bytes()[:1001])
        with webtest.Session(site, session.output, session.width, session.height) as damaged:
            run_case(damaged, *CASES[1][::2])
    slow_network(session)


if __name__ == "__main__":
    webtest.main(test, hidden=["Verben/present.dat"])
