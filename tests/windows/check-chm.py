#!/usr/bin/env python3
"""Checks the compiled help against the Qt help project it was made from.

    check-chm.py lexamo.chm lexamo.qhp EXTRACT_CHMLIB

- every context id of lexamo.qhp opens the same page in the CHM (#IVB maps
  the id to a string in #STRINGS, the page's path inside the CHM);
- the CHM's title is the contents' title and its language German (0x407);
- every page and the contents and index are in it;
- the pages speak of the CHM and its viewer only: no word of the Qt help's
  viewer, package or files;
- the topic titles (#STRINGS, which the Search tab shows) are in the CHM's
  code page, Windows-1252, as the pages, contents and index are;
- the index runs in German alphabetical order.
"""
import html
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

GERMAN = 0x407
SYSTEM_TITLE, SYSTEM_LANGUAGE = 3, 4
# What belongs to the help on Linux and must not appear in the CHM's pages.
LINUX_HELP_WORDS = ["Assistant", "assistant-qt6", "qhelpgenerator", ".qhc", ".qch", "Debian", "Ubuntu"]
# Entries of the index, each of which a German reader looks for before the
# next: accents, umlauts and ç with their base letter, small and capital
# letters alike.
INDEX_ORDER = [
    ("accent aigu (é)", "Akzente eingeben"),
    ("ç (cédille)", "Cedille (ç)"),
    ("Cedille (ç)", "conditionnel"),
    ("Fehler der Verbenabfrage", "Fehler üben"),
    ("Fehler üben", "Fehlerliste"),
    ("Leçon", "Leerzeichen"),
    ("Lexamo", "Lösungen"),
    ("Lösungen", "macOS"),
    ("Präsens", "présent"),
    ("présent", "Pronomen"),
    ("Trema (ï, ë)", "Überblick"),
    ("Überblick", "Vandrel Website"),
    ("Zähler + und -", "Zeilen der Abfrage"),
]
TITLE = re.compile(rb"<title>(.*?)</title>", re.IGNORECASE | re.DOTALL)
INDEX_NAME = re.compile(r'<param name="Name" value="([^"]*)">')


def read_cstring(data, offset):
    return data[offset : data.index(b"\0", offset)].decode("cp1252")


def context_map(files):
    ivb, strings = (files / "#IVB").read_bytes(), (files / "#STRINGS").read_bytes()
    (size,) = struct.unpack_from("<I", ivb)
    entries = {}
    for at in range(4, 4 + size, 8):
        number, offset = struct.unpack_from("<II", ivb, at)
        entries[number] = read_cstring(strings, offset)
    return entries


def system_records(files):
    data = (files / "#SYSTEM").read_bytes()
    records, at = {}, 4
    while at + 4 <= len(data):
        code, length = struct.unpack_from("<HH", data, at)
        records[code] = data[at + 4 : at + 4 + length]
        at += 4 + length
    return records


def main():
    chm, qhp, extract = sys.argv[1:4]
    section = ElementTree.parse(qhp).getroot().find("filterSection")
    expected_map = {int(k.get("id"), 0): k.get("ref") for k in section.iter("keyword") if k.get("id")}
    title = section.find("toc/section").get("title")
    pages = [f.text for f in section.findall("files/file")] + ["lexamo.hhc", "lexamo.hhk"]

    problems = []
    with tempfile.TemporaryDirectory() as work:
        files = Path(work) / "chm"
        subprocess.run([extract, chm, str(files)], check=True, stdout=subprocess.DEVNULL)

        found = context_map(files)
        for number, page in sorted(expected_map.items()):
            target = found.get(number)
            if target is None:
                problems.append(f"context id 0x{number:X} is not mapped (the Qt help opens {page})")
            elif target.lstrip("/") != page:
                problems.append(f"context id 0x{number:X} opens {target}, the Qt help {page}")
            else:
                print(f"0x{number:X} -> {target}")
        for number in sorted(set(found) - set(expected_map)):
            problems.append(f"context id 0x{number:X} is mapped to {found[number]}, the Qt help has no such id")

        system = system_records(files)
        chm_title = system.get(SYSTEM_TITLE, b"").rstrip(b"\0").decode("cp1252")
        if chm_title != title:
            problems.append(f"title {chm_title!r}, expected {title!r}")
        language = struct.unpack_from("<I", system[SYSTEM_LANGUAGE])[0] if SYSTEM_LANGUAGE in system else None
        if language != GERMAN:
            problems.append(f"language {language!r}, expected 0x{GERMAN:X}")

        for page in pages:
            if not (files / page).is_file():
                problems.append(f"{page} is missing")
        html_pages = [files / page for page in pages if page.endswith(".html") and (files / page).is_file()]

        readable = [files / page for page in pages if page.endswith((".html", ".css")) and (files / page).is_file()]
        for page in readable:
            text = page.read_bytes().decode("cp1252", errors="replace")
            for word in LINUX_HELP_WORDS:
                if word.lower() in text.lower():
                    problems.append(f"{page.name} speaks of {word!r}, which is the Qt help's")

        strings = (files / "#STRINGS").read_bytes()
        for page in html_pages:
            title = TITLE.search(page.read_bytes())
            if title is None:
                problems.append(f"{page.name} has no title")
            elif b"\0" + title.group(1) + b"\0" not in strings:
                problems.append(f"#STRINGS lacks the title of {page.name} as its bytes {title.group(1)!r}")
        if b"Franz\xf6sisch" not in strings or "ö".encode("utf-8") in strings:
            problems.append("#STRINGS does not hold 'Französisch' in Windows-1252")

        names = [html.unescape(n) for n in INDEX_NAME.findall((files / "lexamo.hhk").read_bytes().decode("cp1252"))]
        for first, second in INDEX_ORDER:
            if first not in names or second not in names:
                problems.append(f"the index lacks {first!r} or {second!r}")
            elif names.index(first) > names.index(second):
                problems.append(f"the index has {second!r} before {first!r}")

    for problem in problems:
        print(f"{chm}: {problem}")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
