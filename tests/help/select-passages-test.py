#!/usr/bin/env python3
"""Tests resources/help/select-passages.py.

    select-passages-test.py select-passages.py HELP_SOURCE_DIR

- a group keeps exactly the chosen system's passage, and the text around it;
- a malformed group (a system left out or named twice, an unknown system,
  no end, an end without a start) is refused with the page and line;
- the help's own pages give each system pages that name no other system's
  viewer, package or files, and no marker line is left.
"""
import importlib.util
import subprocess
import sys
import tempfile
from pathlib import Path

# What only one system's help may name.
WORDS = {
    "qt": ["Qt Assistant", "assistant-qt6", "lexamo.qhc", "lexamo.qch"],
    "chm": ["lexamo.chm", "lexamo.exe", "Hilfefenster von Windows"],
    "web": ["Tab Ihres Browsers", "Pop-up"],
}

GROUP = """<p>before</p>
<!-- passage qt -->
<p>Qt</p>
<!-- passage chm -->
<p>CHM</p>
<p>CHM 2</p>
<!-- passage web -->
<p>Web</p>
<!-- passage end -->
<p>after</p>
"""

MALFORMED = [
    ("a system left out", "<!-- passage qt -->\nq\n<!-- passage chm -->\nc\n<!-- passage end -->\n", "web"),
    ("a system twice", "<!-- passage qt -->\n<!-- passage chm -->\n<!-- passage web -->\n<!-- passage qt -->\n", "second"),
    ("an unknown system", "<!-- passage mac -->\n", "unknown system"),
    ("no end", "<!-- passage qt -->\n<!-- passage chm -->\n<!-- passage web -->\nx\n", "not ended"),
    ("an end without a start", "x\n<!-- passage end -->\n", "outside"),
]


def main():
    script, source = Path(sys.argv[1]), Path(sys.argv[2])
    loader_spec = importlib.util.spec_from_file_location("select_passages", script)
    module = importlib.util.module_from_spec(loader_spec)
    loader_spec.loader.exec_module(module)
    problems = []

    expected = {
        "qt": "<p>before</p>\n<p>Qt</p>\n<p>after</p>\n",
        "chm": "<p>before</p>\n<p>CHM</p>\n<p>CHM 2</p>\n<p>after</p>\n",
        "web": "<p>before</p>\n<p>Web</p>\n<p>after</p>\n",
    }
    if set(expected) != set(module.SYSTEMS):
        problems.append(f"the systems are {module.SYSTEMS}, the test knows {sorted(expected)}")
    for system, text in expected.items():
        got = module.select(GROUP, system)
        if got != text:
            problems.append(f"{system}: {got!r}, expected {text!r}")

    for label, text, message in MALFORMED:
        try:
            module.select(text, "qt", "page.html")
            problems.append(f"{label}: accepted")
        except module.PassageError as error:
            if message not in str(error) or "page.html" not in str(error):
                problems.append(f"{label}: {error}")

    with tempfile.TemporaryDirectory() as work:
        broken = Path(work) / "broken"
        broken.mkdir()
        (broken / "page.html").write_text(MALFORMED[0][1], encoding="utf-8")
        run = subprocess.run([sys.executable, script, "qt", broken, Path(work) / "out"], capture_output=True, text=True)
        if run.returncode == 0 or "page.html:5" not in run.stderr:
            problems.append(f"a malformed page: exit {run.returncode}, {run.stderr.strip()!r}")

        for system in module.SYSTEMS:
            out = Path(work) / system
            run = subprocess.run([sys.executable, script, system, source, out], capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{system}: the help's pages are refused: {run.stderr.strip()}")
                continue
            for page in sorted(out.iterdir()):
                text = page.read_text(encoding="utf-8")
                if "<!-- passage" in text:
                    problems.append(f"{system}: {page.name} keeps a marker line")
                for other, words in WORDS.items():
                    for word in words if other != system else []:
                        if word in text:
                            problems.append(f"{system}: {page.name} speaks of {word!r}, which is the {other} help's")

    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
