"""Serves a site folder on 127.0.0.1 for trying it in a browser, as the
tests do (the same types), until Ctrl+C: `serve.py FOLDER [PORT]`."""

import sys
import threading

import webtest

if len(sys.argv) not in (2, 3):
    sys.exit("usage: serve.py FOLDER [PORT]")
port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
with webtest.SiteServer(sys.argv[1], port=port) as server:
    print(f"Serving {server.folder} (Ctrl+C stops):", flush=True)
    print(server.url, flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
