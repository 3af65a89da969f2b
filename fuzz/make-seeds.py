#!/usr/bin/env python3
"""Makes the fuzz targets' seed corpora from the course.

The course texts (data/*.txt, UTF-8 with LF) and the build's course files
(Verben/*.dat, decrypted by lexamo-data to UTF-8 with CR LF) are cut into
slices of whole records; each target gets them in the form it reads:

  reader/        slices from verb 1, encrypted by lexamo-data
  record_index/  two bytes of the first verb, one byte of the count, the text
  data_tool/     one byte of the count of verbs, the text

Ten records of a text, a chunk or three of a file: a fuzz target runs
faster the smaller its inputs, and what a whole course adds is more of the
same records.
"""

import argparse
import pathlib
import re
import shutil
import struct
import subprocess

MARKER = re.compile(rb"^#(\d+)#\r?$")


def records(text):
    """The records of a text in order: (number, bytes of its nine lines)."""
    found = []
    for line in text.splitlines(keepends=True):
        match = MARKER.match(line.rstrip(b"\n"))
        if match:
            found.append([int(match.group(1)), b""])
        if found:
            found[-1][1] += line
    return found


def cut(text, first, last):
    return b"".join(body for number, body in records(text) if first <= number <= last)


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--data", type=pathlib.Path, required=True, help="the course texts (data/)")
    parser.add_argument("--tenses", nargs="+", required=True, help="the course files' names (present ...)")
    parser.add_argument("--course", type=pathlib.Path, required=True, help="the build's Verben/ folder")
    parser.add_argument("--tool", required=True, help="the lexamo-data program")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    shutil.rmtree(args.out, ignore_errors=True)
    for name in args.tenses:
        text = (args.data / f"{name}.txt").read_bytes()
        decrypted = subprocess.run([args.tool, "decrypt", "--utf8", str(args.course / f"{name}.dat")],
                                   check=True, capture_output=True).stdout

        # Two and three chunks of ciphertext, verbs 1 to 12 in both (the
        # range the reader target asks for).
        for last in (12, 30):
            plain = args.out / "reader" / f"{name}-1-{last}.txt"
            write(plain, cut(text, 1, last))
            subprocess.run([args.tool, "encrypt", str(plain), str(plain.with_suffix(".dat"))], check=True)
            plain.unlink()

        for label, source_text, first, last in (("lf", text, 1, 10), ("crlf", decrypted, 41, 50)):
            slice_ = cut(source_text, first, last)
            write(args.out / "record_index" / f"{name}-{label}-{first}-{last}",
                  struct.pack("<hB", first, last - first + 1) + slice_)
            write(args.out / "data_tool" / f"{name}-{label}-{first}-{last}",
                  bytes([last - first + 1]) + cut(source_text, 1, last - first + 1))


if __name__ == "__main__":
    main()
