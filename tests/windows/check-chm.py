#!/usr/bin/env python3
"""Checks the compiled help against the Qt help project it was made from.

    check-chm.py lexamo.chm lexamo.qhp EXTRACT_CHMLIB

- every context id of lexamo.qhp opens the same page in the CHM (#IVB maps
  the id to a string in #STRINGS, the page's path inside the CHM);
- the CHM's title is the contents' title and its language German (0x407);
- every page and the contents and index are in it.
"""
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

GERMAN = 0x407
SYSTEM_TITLE, SYSTEM_LANGUAGE = 3, 4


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

    for problem in problems:
        print(f"{chm}: {problem}")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
