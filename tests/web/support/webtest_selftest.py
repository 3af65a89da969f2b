"""The harness on its own, with a site of three files: the server's types,
its hidden files and its stop, and a browser that leaves no process and no
profile folder behind."""

import os
import sys
import tempfile
import urllib.error
import urllib.request
from pathlib import Path

import webtest

failures = []


def check(condition: bool, what: str) -> None:
    if not condition:
        failures.append(what)
        print(f"FAILED: {what}")


def fetch(url: str) -> tuple[int, str, bytes]:
    try:
        with urllib.request.urlopen(url, timeout=10) as response:
            return response.status, response.headers.get("Content-Type", ""), response.read()
    except urllib.error.HTTPError as error:
        return error.code, "", b""


with tempfile.TemporaryDirectory(prefix="lexamo-site-") as folder:
    site = Path(folder)
    (site / "index.html").write_text(
        '<!DOCTYPE html><html lang="de"><title>Probe</title><p id="probe" style="height:2em">da</p>'
        '<p id="hidden" hidden>weg</p></html>',
        encoding="utf-8",
    )
    (site / "program.wasm").write_bytes(b"\0asm\1\0\0\0")
    (site / "manifest.webmanifest").write_text("{}", encoding="utf-8")
    (site / "Verben").mkdir()
    (site / "Verben" / "present.dat").write_bytes(b"x")

    with webtest.SiteServer(site, hidden=["Verben/present.dat"]) as server:
        check(server.url.startswith("http://127.0.0.1:") and server.port > 0, f"served on 127.0.0.1: {server.url}")
        for name, expected in [
            ("program.wasm", "application/wasm"),
            ("manifest.webmanifest", "application/manifest+json"),
            ("index.html", "text/html; charset=utf-8"),
        ]:
            status, content_type, _ = fetch(server.url + name)
            check(status == 200 and content_type == expected, f"{name}: {status} {content_type}, not {expected}")
        status, _, _ = fetch(server.url + "Verben/present.dat")
        check(status == 404, f"a hidden file answers 404, not {status}")
        check(server.requested() == ["/program.wasm", "/manifest.webmanifest", "/index.html", "/Verben/present.dat"],
              f"the requests as asked: {server.requested()}")

        with webtest.Browser(390, 844) as browser:
            profile = browser.profile
            driver_process = browser._service.process
            browser.driver.get(server.url)
            webtest.wait_until(lambda: webtest.shown(browser.driver, "#probe"), "the probe paragraph")
            check(not webtest.shown(browser.driver, "#hidden"), "a hidden element counts as not shown")
            size = browser.driver.execute_script("return [innerWidth, innerHeight]")
            check(size == [390, 844], f"the page's viewport is 390x844, not {size}")
        check(not profile.exists(), f"the profile folder {profile} is gone")
        check(driver_process.poll() is not None, "chromium-driver has ended")

        try:
            webtest.wait_until(lambda: False, "nothing", timeout=0.2)
            check(False, "wait_until gives up")
        except TimeoutError as error:
            check("nothing" in str(error), f"the timeout names what was waited for: {error}")

        server.stop()
        try:
            fetch(server.url + "index.html")
            check(False, "a stopped server refuses")
        except (urllib.error.URLError, ConnectionError, OSError):
            pass

print("harness: " + ("FAILED" if failures else "passed"))
sys.exit(1 if failures else 0)
