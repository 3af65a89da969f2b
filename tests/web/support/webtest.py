"""What the browser build's tests in Chromium share.

A test script serves the site folder on 127.0.0.1 (SiteServer), starts
headless Chromium through selenium and chromium-driver (Browser), waits for
conditions (wait_until), takes screenshots, and leaves nothing behind: the
server, the browser, the driver and the browser's profile folder are gone
when the `with` block ends, however it ends.

    import webtest

    def test(session: webtest.Session) -> None:
        session.open()
        webtest.wait_until(lambda: webtest.main_menu_shown(session.driver), "the main menu")
        session.screenshot("main-menu")

    webtest.main(test)

The script is run as `script.py --site DIR [--output DIR] [--window WxH ...]`
(lexamo_add_chromium_test in tests/web/CMakeLists.txt); with several
windows the test runs once per size, in a fresh browser each time.
Debian's selenium needs Debian's Python: run it with /usr/bin/python3.
"""

from __future__ import annotations

import argparse
import contextlib
import http.server
import os
import shutil
import signal
import socketserver
import sys
import tempfile
import threading
import time
import traceback
from pathlib import Path
from typing import Callable, Iterable, TypeVar

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# Headless, and quiet: the machine's network is closed, and a browser that
# reaches out for updates, sync or field trials meets refused connections.
CHROMIUM_FLAGS = (
    "--headless=new",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--lang=de-DE",
)

MIME_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".woff2": "font/woff2",
    ".dat": "application/octet-stream",
}

# A dialog is drawn when an element of role dialog (or alertdialog), named by
# its heading (aria-labelledby), is rendered and not hidden, and the heading
# is also the document's title: how the page shows every running dialog
# (web/README.md). A function of the title, for execute_script and for
# scripts run before the page's own.
DIALOG_DRAWN_JS = """
function lexamoDialogDrawn(title) {
  if (document.title !== title) return false;
  for (const dialog of document.querySelectorAll('[role="dialog"], [role="alertdialog"]')) {
    const heading = document.getElementById(dialog.getAttribute("aria-labelledby") || "");
    if (!heading || heading.textContent.trim() !== title) continue;
    const style = getComputedStyle(dialog);
    const box = dialog.getBoundingClientRect();
    if (style.visibility !== "hidden" && box.width > 0 && box.height > 0) return true;
  }
  return false;
}
"""
MAIN_MENU_TITLE = "Lexamo 3.0 - Hauptmenü"

T = TypeVar("T")


class SiteServer:
    """A folder served on 127.0.0.1, on a port the system picks unless given.

    `hidden` paths (relative to the folder, e.g. "Verben/present.dat") answer
    404 as if they were not there. `requests` lists every path asked for, in
    order, for tests that check what the page loads. `stop()` closes the
    port, which is how a test cuts the network.
    """

    def __init__(self, folder: Path, hidden: Iterable[str] = (), port: int = 0) -> None:
        self.folder = Path(folder).resolve()
        if not (self.folder / "index.html").is_file():
            raise FileNotFoundError(f"{self.folder} has no index.html: not a site folder")
        self.hidden = {path.lstrip("/") for path in hidden}
        self.requests: list[str] = []
        self._lock = threading.Lock()
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **MIME_TYPES}

            def __init__(self, *args, **kwargs) -> None:
                super().__init__(*args, directory=str(server.folder), **kwargs)

            def send_head(self):
                path = self.path.split("?", 1)[0].split("#", 1)[0]
                with server._lock:
                    server.requests.append(path)
                if path.lstrip("/") in server.hidden:
                    self.send_error(404, "hidden by the test")
                    return None
                return super().send_head()

            def end_headers(self) -> None:
                # Every visit asks the server again, so that what a test sees
                # comes from the site folder or from the service worker, never
                # from the browser's HTTP cache.
                self.send_header("Cache-Control", "no-cache")
                super().end_headers()

            def log_message(self, format: str, *args) -> None:  # noqa: A002 (the base class's name)
                pass

        class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
            daemon_threads = True
            allow_reuse_address = False

        self._httpd = Server(("127.0.0.1", port), Handler)
        self.port = self._httpd.server_address[1]
        self._thread = threading.Thread(target=self._httpd.serve_forever, name="site-server", daemon=True)
        self._thread.start()
        self._running = True

    @property
    def url(self) -> str:
        return f"http://127.0.0.1:{self.port}/"

    def requested(self) -> list[str]:
        with self._lock:
            return list(self.requests)

    def stop(self) -> None:
        if self._running:
            self._running = False
            self._httpd.shutdown()
            self._httpd.server_close()
            self._thread.join(timeout=10)

    def __enter__(self) -> SiteServer:
        return self

    def __exit__(self, *exc) -> None:
        self.stop()


class Browser:
    """Headless Chromium through chromium-driver, in a fresh profile folder
    of its own, with a window of the given size (CSS pixels)."""

    def __init__(self, width: int = 1280, height: int = 800) -> None:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self.profile = Path(tempfile.mkdtemp(prefix="lexamo-chromium-"))
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        options.add_argument(f"--user-data-dir={self.profile}")
        options.add_argument(f"--window-size={width},{height}")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self._service = Service(executable_path=CHROMEDRIVER, port=0)
        try:
            self.driver = webdriver.Chrome(service=self._service, options=options)
        except BaseException:
            self._stop_service()
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.driver.set_page_load_timeout(60)
        self.driver.set_script_timeout(30)
        # --window-size is the outer size; the page gets the size asked for.
        outer_width, outer_height, inner_width, inner_height = self.driver.execute_script(
            "return [outerWidth, outerHeight, innerWidth, innerHeight]"
        )
        if (inner_width, inner_height) != (width, height):
            self.driver.set_window_size(width + outer_width - inner_width, height + outer_height - inner_height)

    def _stop_service(self) -> None:
        process = getattr(self._service, "process", None)
        with contextlib.suppress(Exception):
            self._service.stop()
        # The driver's own process, by its id, in case stop() left it.
        if process is not None and process.poll() is None:
            with contextlib.suppress(ProcessLookupError):
                os.kill(process.pid, signal.SIGKILL)
            with contextlib.suppress(Exception):
                process.wait(timeout=10)

    def log(self) -> list[str]:
        """The page's console messages and errors since the last call."""
        with contextlib.suppress(Exception):
            return [f"{entry['level']}: {entry['message']}" for entry in self.driver.get_log("browser")]
        return []

    def set_offline(self, offline: bool) -> None:
        """Chromium's own network switch (DevTools' "Offline") for the page."""
        self.driver.execute_cdp_cmd(
            "Network.emulateNetworkConditions",
            {"offline": offline, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1},
        )

    def quit(self) -> None:
        with contextlib.suppress(Exception):
            self.driver.quit()
        self._stop_service()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self) -> Browser:
        return self

    def __exit__(self, *exc) -> None:
        self.quit()


class Session:
    """One run of a test: the site served, a browser, and the folder for
    screenshots. `open(path)` loads a page of the site."""

    def __init__(self, site: Path, output: Path, width: int, height: int, hidden: Iterable[str] = ()) -> None:
        self.site = Path(site)
        self.output = Path(output)
        self.width, self.height = width, height
        self._stack = contextlib.ExitStack()
        self.server = self._stack.enter_context(SiteServer(site, hidden))
        try:
            self.browser = self._stack.enter_context(Browser(width, height))
        except BaseException:
            self._stack.close()
            raise
        self.driver = self.browser.driver

    @property
    def size(self) -> str:
        return f"{self.width}x{self.height}"

    def open(self, path: str = "") -> None:
        self.driver.get(self.server.url + path.lstrip("/"))

    def screenshot(self, name: str) -> Path:
        """Saves the viewport as OUTPUT/<name>-<W>x<H>.png and returns the path."""
        self.output.mkdir(parents=True, exist_ok=True)
        path = self.output / f"{name}-{self.size}.png"
        self.driver.save_screenshot(str(path))
        return path

    def close(self) -> None:
        self._stack.close()

    def __enter__(self) -> Session:
        return self

    def __exit__(self, *exc) -> None:
        self.close()


def wait_until(condition: Callable[[], T], what: str, timeout: float = 30.0, interval: float = 0.05) -> T:
    """Polls `condition` until it returns something true and returns that;
    raises TimeoutError naming `what` after `timeout` seconds. Exceptions of
    the condition (an element not there yet) count as not yet."""
    deadline = time.monotonic() + timeout
    last_error: Exception | None = None
    while True:
        try:
            result = condition()
            if result:
                return result
        except Exception as error:  # noqa: BLE001 (anything the page throws means "not yet")
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last: {type(last_error).__name__}: {last_error})" if last_error else ""
            raise TimeoutError(f"waited {timeout:g} s for {what}{detail}")
        time.sleep(interval)


def shown(driver, selector: str) -> bool:
    """Whether the element is in the page, rendered and not hidden."""
    return bool(
        driver.execute_script(
            """
            const element = document.querySelector(arguments[0]);
            if (!element || !element.isConnected) return false;
            const style = getComputedStyle(element);
            if (style.visibility === "hidden" || style.display === "none") return false;
            const box = element.getBoundingClientRect();
            return box.width > 0 && box.height > 0;
            """,
            selector,
        )
    )


def dialog_shown(driver, title: str) -> bool:
    """Whether the dialog with this title is drawn (DIALOG_DRAWN_JS)."""
    return bool(driver.execute_script(DIALOG_DRAWN_JS + "return lexamoDialogDrawn(arguments[0]);", title))


def main_menu_shown(driver) -> bool:
    return dialog_shown(driver, MAIN_MENU_TITLE)


def _window_size(text: str) -> tuple[int, int]:
    width, _, height = text.lower().partition("x")
    return int(width), int(height)


def main(test: Callable[[Session], None], hidden: Iterable[str] = (), default_windows: Iterable[str] = ("1280x800",)) -> None:
    """Runs `test` once per window size and exits with its verdict. A failed
    run leaves a screenshot and the page's console log in the output folder."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", type=Path, required=True, help="the site folder (build-web/site)")
    parser.add_argument("--output", type=Path, default=None, help="screenshots and logs")
    parser.add_argument("--window", action="append", type=_window_size, help="WxH in CSS pixels, repeatable")
    arguments = parser.parse_args()
    output = arguments.output or Path(tempfile.gettempdir()) / f"lexamo-web-{Path(sys.argv[0]).stem}-{os.getpid()}"
    windows = arguments.window or [_window_size(size) for size in default_windows]

    failed = False
    for width, height in windows:
        started = time.monotonic()
        try:
            with Session(arguments.site, output, width, height, hidden) as session:
                try:
                    test(session)
                except BaseException:
                    failed = True
                    traceback.print_exc()
                    with contextlib.suppress(Exception):
                        print(f"screenshot: {session.screenshot('failure')}")
                    for line in session.browser.log():
                        print(f"console: {line}")
                    print(f"requests: {session.server.requested()}")
                    if not isinstance(sys.exc_info()[1], Exception):
                        raise
        except Exception:
            failed = True
            traceback.print_exc()
        print(f"{width}x{height}: {'FAILED' if failed else 'passed'} in {time.monotonic() - started:.1f} s")
        if failed:
            break
    sys.exit(1 if failed else 0)

