#!/usr/bin/env python3
"""Writes the HTML Help project of the German help from the Qt help project.

    make-chm-project.py lexamo.qhp OUTDIR

resources/help/lexamo.qhp is the one source of the contents, the index, the
pages and the context topics. OUTDIR holds the CHM's pages (its passages
selected by resources/help/select-passages.py, in UTF-8); this rewrites
them in the CHM's code page and writes OUTDIR/lexamo.hhp (the project
chmcmd compiles into lexamo.chm), lexamo.hhc (contents) and lexamo.hhk
(index, in German alphabetical order). A keyword with an id is a context
topic: its id, 0x20000 plus the dialog's template number, is mapped to its
page ([MAP] and [ALIAS]), so that HtmlHelp(HH_HELP_CONTEXT, id) opens the
page the Qt help opens for it.
"""
import html
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CHM_NAME = "lexamo.chm"
# HTML Help reads the project, contents and index in the code page of the
# help's language: German, Windows-1252. chmcmd stores the pages' titles as
# their bytes (#STRINGS, which the Search tab shows), so the pages are in
# that code page too.
LANGUAGE = "0x407 Deutsch (Deutschland)"
ENCODING = "cp1252"
CHARSET = re.compile(rb"charset=utf-8", re.IGNORECASE)
TITLE = re.compile(r"<title>(.*?)</title>", re.IGNORECASE | re.DOTALL)
CONTEXT_BASE = 0x20000


def fail(message):
    sys.exit(f"make-chm-project.py: {message}")


def sitemap_entry(name, locals_, indent):
    params = f'<param name="Name" value="{html.escape(name)}">'
    for local in locals_:
        params += f'<param name="Local" value="{html.escape(local)}">'
    return f'{indent}<LI><OBJECT type="text/sitemap">{params}</OBJECT>\n'


def sitemap(body, properties=""):
    return (
        '<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN">\n'
        "<HTML>\n<HEAD>\n"
        f'<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">\n'
        "</HEAD>\n<BODY>\n"
        f"{properties}"
        f"{body}"
        "</BODY>\n</HTML>\n"
    )


def contents(sections, depth=0):
    indent = "  " * depth
    text = f"{indent}<UL>\n"
    for section in sections:
        text += sitemap_entry(section.get("title"), [section.get("ref")], indent + "  ")
        children = section.findall("section")
        if children:
            text += contents(children, depth + 1)
    return text + f"{indent}</UL>\n"


def german_order(name):
    """Sort key of an index entry as a German index orders it (DIN 5007-1):
    letters with accents, umlauts and ç count as their base letter, ß as ss,
    capitals as small letters; where that leaves a tie, the plain letter
    comes first, then the small one."""
    decomposed = unicodedata.normalize("NFD", name)
    base = "".join(c for c in decomposed if not unicodedata.combining(c)).casefold()
    return base, decomposed.casefold(), name.swapcase()


def index(keywords):
    pages = {}
    for keyword in keywords:
        refs = pages.setdefault(keyword.get("name"), [])
        if keyword.get("ref") not in refs:
            refs.append(keyword.get("ref"))
    text = "<UL>\n"
    for name in sorted(pages, key=german_order):
        text += sitemap_entry(name, pages[name], "  ")
    return text + "</UL>\n"


def context_topics(keywords):
    """(alias, id, page) for every keyword with an id."""
    topics = []
    for keyword in keywords:
        if keyword.get("id") is None:
            continue
        number = int(keyword.get("id"), 0)
        if number <= CONTEXT_BASE:
            fail(f"context id {keyword.get('id')} is not 0x20000 plus a template number")
        topics.append((f"HIDD_{number - CONTEXT_BASE}", number, keyword.get("ref")))
    if not topics:
        fail("no keyword with an id: the program's context help would open nothing")
    return topics


def to_code_page(page):
    """Rewrites a UTF-8 page in the CHM's code page; a character outside it
    becomes a character reference, except in the title, which HTML Help shows
    as it is stored."""
    try:
        text = page.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        fail(f"{page}: {error}")
    title = TITLE.search(text)
    if title is None:
        fail(f"{page}: no title")
    try:
        title.group(1).encode(ENCODING)
    except UnicodeEncodeError:
        fail(f"{page}: the title {title.group(1)!r} is not in {ENCODING}")
    data, count = CHARSET.subn(b"charset=windows-1252", text.encode(ENCODING, errors="xmlcharrefreplace"))
    if count != 1:
        fail(f"{page}: no charset=utf-8 to declare the code page in")
    page.write_bytes(data)


def project(title, default_topic, files, topics):
    window = (
        f'main="{title}","lexamo.hhc","lexamo.hhk","{default_topic}","{default_topic}",,,,,'
        "0x63520,240,0x387e,[120,80,1020,720],,,,,,,0"
    )
    lines = [
        "[OPTIONS]",
        "Compatibility=1.1 or later",
        f"Compiled file={CHM_NAME}",
        "Contents file=lexamo.hhc",
        "Index file=lexamo.hhk",
        f"Default topic={default_topic}",
        "Default Window=main",
        "Display compile progress=No",
        "Full-text search=Yes",
        f"Language={LANGUAGE}",
        f"Title={title}",
        "",
        "[WINDOWS]",
        window,
        "",
        "[FILES]",
        *files,
        "",
        "[ALIAS]",
        *(f"{alias}={page}" for alias, _, page in topics),
        "",
        "[MAP]",
        *(f"#define {alias} 0x{number:X}" for alias, number, _ in topics),
        "",
    ]
    return "\r\n".join(lines)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make-chm-project.py lexamo.qhp OUTDIR")
    qhp, out = Path(sys.argv[1]), Path(sys.argv[2])
    try:
        root = ElementTree.parse(qhp).getroot()
    except (OSError, ElementTree.ParseError) as error:
        fail(f"{qhp}: {error}")
    section = root.find("filterSection")
    top = section.find("toc/section") if section is not None else None
    if top is None:
        fail(f"{qhp}: no contents")
    keywords = section.findall("keywords/keyword")
    files = [file.text for file in section.findall("files/file")]
    for page in {ref.split("#")[0] for ref in [k.get("ref") for k in keywords] + [top.get("ref")]}:
        if page not in files:
            fail(f"{qhp}: {page} is referred to but not among the files")

    for page in files:
        if page.endswith(".html"):
            to_code_page(out / page)

    def write(name, text):
        (out / name).write_bytes(text.encode(ENCODING, errors="xmlcharrefreplace"))

    properties = '<OBJECT type="text/site properties"><param name="Window Styles" value="0x800025"></OBJECT>\n'
    write("lexamo.hhc", sitemap(contents([top]), properties))
    write("lexamo.hhk", sitemap(index(keywords)))
    write("lexamo.hhp", project(top.get("title"), top.get("ref"), files, context_topics(keywords)))


if __name__ == "__main__":
    main()
