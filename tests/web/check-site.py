"""The site folder as the build assembled it: every file the site has is in
the service worker's list (and nothing else is), the manifest names the
program in German with its icons at their sizes, the page links the
manifest and the worker's registration under its Content-Security-Policy,
and the help (its pages with the browser's passages, naming no desktop help
viewer) and the course are there in full.

    check-site.py SITE HELP_SOURCES TENSE_NAME...
"""

import html.parser
import json
import re
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

site, help_sources, tenses = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:]
failures: list[str] = []


def check(condition: bool, what: str) -> None:
    if not condition:
        failures.append(what)
        print(f"FAILED: {what}")


# The worker keeps exactly the site's files.
worker = (site / "service-worker.js").read_text(encoding="utf-8")
listed = re.search(r"const FILES = \[(.*?)\];", worker, re.S)
check(listed is not None, "service-worker.js has its list of files")
kept = set(json.loads("[" + listed.group(1) + "]")) if listed else set()
present = {path.relative_to(site).as_posix() for path in site.rglob("*") if path.is_file()} - {"service-worker.js"}
check(kept - {"./"} == present, f"kept but not there: {sorted(kept - {'./'} - present)}, "
      f"there but not kept: {sorted(present - kept)}")
check("./" in kept, "the page's own address is kept")
check(re.search(r'const VERSION = "[0-9a-f]{16}"', worker) is not None, "the worker has a version")

# The course and the help, in full.
for name in tenses:
    check((site / "Verben" / f"{name}.dat").is_file(), f"Verben/{name}.dat is there")
with tempfile.TemporaryDirectory() as selected:
    subprocess.run([sys.executable, str(help_sources / "select-passages.py"), "web", str(help_sources), selected],
                   check=True)
    for source in sorted(help_sources.glob("*.html")) + sorted(help_sources.glob("*.css")):
        copy = site / "help" / source.name
        expected = Path(selected) / source.name
        check(copy.is_file() and copy.read_bytes() == expected.read_bytes(),
              f"help/{source.name} is the help's source with the browser's passages")
        text = copy.read_text(encoding="utf-8") if copy.is_file() else ""
        for desktop_word in ("Assistant", "assistant-qt6", ".qhc", ".qch", ".chm", "lexamo.exe", "passage"):
            check(desktop_word not in text, f"help/{source.name} names no desktop help: {desktop_word}")

# The manifest: German, Lexamo, its icons.
manifest = json.loads((site / "manifest.webmanifest").read_text(encoding="utf-8"))
check(manifest.get("name") == "Lexamo" and manifest.get("lang") == "de", f"the manifest's name and language: {manifest}")
check(manifest.get("start_url") == "./" and manifest.get("display") == "standalone", "starts the page, standalone")
for icon in manifest.get("icons", []):
    png = site / icon["src"]
    width, height = struct.unpack(">II", png.read_bytes()[16:24]) if png.is_file() else (0, 0)
    check(icon["sizes"] == f"{width}x{height}", f"{icon['src']} is {width}x{height}, the manifest says {icon['sizes']}")
check(sorted(icon["sizes"] for icon in manifest.get("icons", [])) == ["192x192", "512x512"], "icons at 192 and 512 px")


class Head(html.parser.HTMLParser):
    def __init__(self) -> None:
        super().__init__()
        self.scripts: list[str] = []
        self.links: dict[str, str] = {}
        self.policy = ""
        self.language = ""

    def handle_starttag(self, tag: str, attributes: list) -> None:
        values = dict(attributes)
        if tag == "html":
            self.language = values.get("lang", "")
        elif tag == "script" and "src" in values:
            self.scripts.append(values["src"])
        elif tag == "link":
            self.links[values.get("rel", "")] = values.get("href", "")
        elif tag == "meta" and values.get("http-equiv", "").lower() == "content-security-policy":
            self.policy = values.get("content", "")


page = Head()
page.feed((site / "index.html").read_text(encoding="utf-8"))
check(page.language == "de", f'the page is lang="de", not "{page.language}"')
check("offline.js" in page.scripts, f"the page loads offline.js: {page.scripts}")
check(page.links.get("manifest") == "manifest.webmanifest", f"the page links the manifest: {page.links}")
policy = {part.split()[0]: part.split()[1:] for part in page.policy.split(";") if part.strip()}
check(policy.get("script-src") == ["'self'", "'wasm-unsafe-eval'"], f"scripts only from the site: {page.policy!r}")
check(policy.get("default-src") == ["'self'"] and policy.get("object-src") == ["'none'"], f"the policy: {page.policy!r}")
for script in page.scripts:
    check((site / script).is_file(), f"the page's script {script} is in the site")

print("site: " + ("FAILED" if failures else "passed"))
sys.exit(1 if failures else 0)
