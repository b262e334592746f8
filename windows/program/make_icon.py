#!/usr/bin/env python3
"""Writes heartsum.ico, the Windows program's icon, from the shipped PNG icons.

16, 32 and 48 pixels as 24-bit bitmaps (the 16 reduced from the 32), 256 pixels as PNG.
Only the standard library is needed. Run it again after tools/make-artwork.sh repaints the
icons; the result is committed.
"""
import struct
import sys
import zlib
from pathlib import Path

ICONS = Path(__file__).resolve().parents[2] / "assets" / "icons"


def read_png_rgb(path):
    data = path.read_bytes()
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            chunks["IHDR"] = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks["IHDR"])
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA, not interlaced")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def halve(rows):
    return [[tuple(sum(rows[2 * y + dy][2 * x + dx][c] for dy in (0, 1) for dx in (0, 1)) // 4
                   for c in range(3)) for x in range(len(rows[0]) // 2)]
            for y in range(len(rows) // 2)]


def bitmap_entry(rows):
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0, 0, 0, 0, 0, 0)
    pixel_stride = (size * 3 + 3) & ~3
    mask_stride = ((size + 31) // 32) * 4
    pixels = b"".join(bytes(c for p in row for c in (p[2], p[1], p[0])).ljust(pixel_stride, b"\0")
                      for row in reversed(rows))
    return header + pixels + bytes(mask_stride * size)


def main():
    rows32 = read_png_rgb(ICONS / "heartsum-32.png")
    images = [(16, bitmap_entry(halve(rows32))), (32, bitmap_entry(rows32)),
              (48, bitmap_entry(read_png_rgb(ICONS / "heartsum-48.png"))),
              (256, (ICONS / "heartsum-256.png").read_bytes())]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, body in images:
        bits = 32 if size == 256 else 24
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(body), offset)
        offset += len(body)
    out += b"".join(body for _, body in images)
    (Path(__file__).resolve().parent / "heartsum.ico").write_bytes(out)


if __name__ == "__main__":
    main()
