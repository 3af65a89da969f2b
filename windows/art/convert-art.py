#!/usr/bin/env python3
"""Turns the PNG renderings of the SVG art into Windows resources.

    convert-art.py bmp IN.png OUT.bmp          a 24-bit bitmap, on white
    convert-art.py ico OUT.ico IN.png ...      an icon with one image per PNG

rsvg-convert renders the PNGs (8-bit RGBA). Icon images up to 128 px are
32-bit bitmaps with alpha and a mask, which every Windows reads; a 256 px
image is stored as PNG, as Windows does itself.
"""
import struct
import sys
import zlib


def fail(message):
    sys.exit(f"convert-art.py: {message}")


def read_png(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA, non-interlaced PNG."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path}: not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        (length,) = struct.unpack_from(">I", data, at)
        kind = data[at + 4 : at + 8]
        body = data[at + 8 : at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if header is None:
        fail(f"{path}: no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        fail(f"{path}: expected 8-bit RGB or RGBA without interlacing")
    pixel = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * pixel
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for x in range(stride):
            left = row[x - pixel] if x >= pixel else 0
            up = previous[x]
            up_left = previous[x - pixel] if x >= pixel else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - up_left
                pa, pb, pc = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                row[x] = (row[x] + predictor) & 0xFF
            elif kind != 0:
                fail(f"{path}: unknown filter {kind}")
        previous = row
        if pixel == 3:
            row = b"".join(row[x : x + 3] + b"\xff" for x in range(0, stride, 3))
        rows.append(bytes(row))
    return width, height, rows


def bitmap_info(width, height, bits, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, 0, 0)


def write_bmp(png, out):
    width, height, rows = read_png(png)
    stride = (width * 3 + 3) & ~3
    pixels = b""
    for row in reversed(rows):
        line = bytearray()
        for x in range(width):
            r, g, b, a = row[x * 4 : x * 4 + 4]
            # on white: the logo is opaque, its edges are blended as drawn
            line += bytes(((c * a + 255 * (255 - a)) // 255) for c in (b, g, r))
        pixels += bytes(line) + b"\0" * (stride - len(line))
    info = bitmap_info(width, height, 24, len(pixels))
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(out, "wb") as file:
        file.write(header + info + pixels)


def icon_image(png):
    width, height, rows = read_png(png)
    if width != height or width > 256:
        fail(f"{png}: an icon image is square and at most 256 px")
    if width == 256:
        with open(png, "rb") as file:
            return width, file.read()
    colour = b"".join(
        bytes(p for x in range(width) for p in (row[x * 4 + 2], row[x * 4 + 1], row[x * 4], row[x * 4 + 3]))
        for row in reversed(rows)
    )
    mask_stride = ((width + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x in range(width):
            if row[x * 4 + 3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return width, bitmap_info(width, height * 2, 32, len(colour) + len(mask)) + colour + mask


def write_ico(out, pngs):
    images = sorted((icon_image(png) for png in pngs), key=lambda image: image[0])
    offset = 6 + 16 * len(images)
    directory, data = b"", b""
    for size, image in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    with open(out, "wb") as file:
        file.write(struct.pack("<HHH", 0, 1, len(images)) + directory + data)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "bmp":
        write_bmp(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 4 and sys.argv[1] == "ico":
        write_ico(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
