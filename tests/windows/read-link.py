#!/usr/bin/env python3
"""Prints the target path and the working folder of a Windows shortcut (.lnk),
one a line, as the Shell Link format stores them.

    read-link.py FILE.lnk
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 0x1, 0x2, 0x4, 0x8, 0x10
IS_UNICODE = 0x80


def main():
    data = open(sys.argv[1], "rb").read()
    if len(data) < 0x4C or struct.unpack_from("<I", data)[0] != 0x4C:
        sys.exit(f"{sys.argv[1]}: not a shortcut")
    (flags,) = struct.unpack_from("<I", data, 0x14)
    at = 0x4C
    if flags & HAS_ID_LIST:
        (size,) = struct.unpack_from("<H", data, at)
        at += 2 + size
    target = ""
    if flags & HAS_LINK_INFO:
        (size, header_size, info_flags, _, base_path) = struct.unpack_from("<IIIII", data, at)
        if info_flags & 1:  # a local path
            end = data.index(b"\0", at + base_path)
            target = data[at + base_path : end].decode("cp1252")
            if header_size >= 0x24:
                (unicode_path,) = struct.unpack_from("<I", data, at + 0x1C)
                if unicode_path:
                    chars = data[at + unicode_path :]
                    target = chars.decode("utf-16-le").split("\0")[0]
        at += size

    def string():
        nonlocal at
        (count,) = struct.unpack_from("<H", data, at)
        at += 2
        if flags & IS_UNICODE:
            text = data[at : at + 2 * count].decode("utf-16-le")
            at += 2 * count
        else:
            text = data[at : at + count].decode("cp1252")
            at += count
        return text

    if flags & HAS_NAME:
        string()
    if flags & HAS_RELATIVE_PATH:
        string()
    working = string() if flags & HAS_WORKING_DIR else ""
    print(target)
    print(working)


if __name__ == "__main__":
    main()
