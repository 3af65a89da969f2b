"""After one visit Lexamo starts without a network: the service worker has
kept the page, the program, the course and the help, and nothing else of
the visit is stored (no cookie, no local or session storage, only the
worker's own cache)."""

import webtest


def test(session: webtest.Session) -> None:
    driver = session.driver
    session.open()
    webtest.wait_until(lambda: webtest.main_menu_shown(driver), "the main menu", timeout=60)
    # The worker is active once it has kept every file; the page it was
    # registered from stays with the server.
    webtest.wait_until(
        lambda: driver.execute_async_script(
            """
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.getRegistration()
              .then((registration) => done(Boolean(registration && registration.active
                                                   && registration.active.state === "activated")))
              .catch(() => done(false));
            """
        ),
        "the service worker to be active",
        timeout=60,
    )
    assert driver.execute_script("return navigator.serviceWorker.controller") is None, "the first visit is the server's"
    kept = driver.execute_async_script(
        """
        const done = arguments[arguments.length - 1];
        (async () => {
          const names = await caches.keys();
          const files = [];
          for (const name of names)
            for (const request of await (await caches.open(name)).keys())
              files.push(new URL(request.url).pathname);
          done({names, files});
        })().catch((error) => done({error: String(error)}));
        """
    )
    assert "error" not in kept, kept
    assert len(kept["names"]) == 1 and kept["names"][0].startswith("lexamo-"), f"one cache of Lexamo's: {kept['names']}"
    for path in ["/", "/index.html", "/lexamo.js", "/lexamo.wasm", "/Verben/present.dat", "/help/index.html",
                 "/manifest.webmanifest", "/icons/lexamo-192.png"]:
        assert path in kept["files"], f"{path} is not kept: {sorted(kept['files'])}"

    # Cut the network both ways: the server is gone, and Chromium is offline.
    session.server.stop()
    session.browser.set_offline(True)
    driver.refresh()
    webtest.wait_until(lambda: webtest.main_menu_shown(driver), "the main menu without a network", timeout=60)
    assert driver.execute_script("return navigator.serviceWorker.controller !== null"), "the worker answers the page"
    session.screenshot("offline-main-menu")

    # What the program reads later comes from the kept copy too.
    sizes = driver.execute_async_script(
        """
        const done = arguments[arguments.length - 1];
        Promise.all(["Verben/subjonctif.dat", "help/hauptmenue.html"].map(
            (file) => fetch(file).then((response) => response.ok ? response.arrayBuffer() : null)))
          .then((bodies) => done(bodies.map((body) => body && body.byteLength)))
          .catch((error) => done(String(error)));
        """
    )
    assert isinstance(sizes, list) and all(sizes), f"a course file and a help page offline: {sizes}"

    stored = driver.execute_script(
        "return {cookie: document.cookie, local: localStorage.length, session: sessionStorage.length}"
    )
    assert stored == {"cookie": "", "local": 0, "session": 0}, f"nothing stored besides the offline copy: {stored}"
    assert not driver.get_cookies(), driver.get_cookies()


webtest.main(test)
