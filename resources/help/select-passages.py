#!/usr/bin/env python3
"""Writes the help pages for one help system.

    select-passages.py SYSTEM SOURCEDIR OUTDIR

The pages in SOURCEDIR are one source for every system. Where what a page
says depends on the system (its viewer, its files, what to do when the help
does not open), the page holds one passage per system, each starting with a
marker line and the group ending with one:

    <!-- passage qt -->
    ...what the Qt help says...
    <!-- passage chm -->
    ...what the CHM says...
    <!-- passage web -->
    ...what the browser's help says...
    <!-- passage end -->

OUTDIR gets every *.html and *.css of SOURCEDIR with only SYSTEM's passages
and without the marker lines. A group
must hold a passage for each of SYSTEMS, once, so that a new system (one more
value below) cannot be built until each group says something for it.
"""
import re
import sys
from pathlib import Path

# qt: Qt Assistant on lexamo.qhc/lexamo.qch (Linux); chm: HTML Help on
# lexamo.chm (Windows); web: the browser's static pages in a window of their own.
SYSTEMS = ("qt", "chm", "web")
MARKER = re.compile(r"^\s*<!--\s*passage\s+(\S+)\s*-->\s*$")


class PassageError(Exception):
    pass


def select(text, system, name="page"):
    """text with only system's passages; PassageError for a malformed group."""
    kept, group, current = [], None, None
    for number, line in enumerate(text.splitlines(keepends=True), start=1):
        marker = MARKER.match(line)
        if not marker:
            if current is None or current == system:
                kept.append(line)
            continue
        value = marker.group(1)
        where = f"{name}:{number}"
        if value == "end":
            if group is None:
                raise PassageError(f"{where}: 'passage end' outside a group")
            missing = [s for s in SYSTEMS if s not in group]
            if missing:
                raise PassageError(f"{where}: the group has no passage for {', '.join(missing)}")
            group, current = None, None
        elif value not in SYSTEMS:
            raise PassageError(f"{where}: unknown system {value!r} (known: {', '.join(SYSTEMS)})")
        else:
            group = group if group is not None else set()
            if value in group:
                raise PassageError(f"{where}: a second passage for {value}")
            group.add(value)
            current = value
    if group is not None:
        raise PassageError(f"{name}: a group is not ended with 'passage end'")
    return "".join(kept)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in SYSTEMS:
        sys.exit(f"usage: select-passages.py {{{'|'.join(SYSTEMS)}}} SOURCEDIR OUTDIR")
    system, source, out = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    out.mkdir(parents=True, exist_ok=True)
    pages = sorted(p for p in source.iterdir() if p.is_file() and p.suffix in (".html", ".css"))
    if not pages:
        sys.exit(f"select-passages.py: {source}: no pages")
    for path in pages:
        try:
            text = select(path.read_text(encoding="utf-8"), system, path.name)
        except (PassageError, UnicodeDecodeError) as error:
            sys.exit(f"select-passages.py: {error}")
        (out / path.name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
