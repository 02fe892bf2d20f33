#!/usr/bin/env python3
"""Writes a PNG again with every row stored unfiltered: the same pixels, read at start-up with far less work.

The renderer picks each row's filter for the smallest file; undoing the costliest of them (the Paeth filter) was a
third of the time a wide strip took to decode. Unfiltered, the strips are no larger: their pictures are flat
colours that the compressor finds as they are. Usage: PlainPngRows.py FILE (rewritten in place). A file that is
not 8 bits a sample or is interlaced is left as it is; the rows are checked by filtering them again as the
original stored them.
"""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Bytes a pixel by colour type, at 8 bits a sample.
PIXEL_BYTES = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def read_chunks(data):
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG file")
    chunks, at = [], len(SIGNATURE)
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        chunks.append((data[at + 4:at + 8], data[at + 8:at + 8 + length]))
        at += 12 + length
    return chunks


def unfiltered_rows(raw, width, height, bpp):
    stride = width * bpp
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        if kind == 1:
            for x in range(bpp, stride):
                line[x] = (line[x] + line[x - bpp]) & 0xFF
        elif kind == 2:
            for x in range(stride):
                line[x] = (line[x] + prev[x]) & 0xFF
        elif kind == 3:
            for x in range(stride):
                left = line[x - bpp] if x >= bpp else 0
                line[x] = (line[x] + ((left + prev[x]) >> 1)) & 0xFF
        elif kind == 4:
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b = prev[x]
                c = prev[x - bpp] if x >= bpp else 0
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        elif kind != 0:
            raise ValueError(f"unknown row filter {kind}")
        rows.append(bytes(line))
        prev = line
    return rows


def filtered_again(rows, kinds, bpp):
    """The rows filtered as the original stored them: the forward form of what unfiltered_rows undid, so that
    the two agree only when the rows are the original's pixels."""
    out, prev = [], bytes(len(rows[0])) if rows else b""
    for kind, line in zip(kinds, rows):
        stored = bytearray(len(line))
        for x in range(len(line)):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 0:
                guess = 0
            elif kind == 1:
                guess = a
            elif kind == 2:
                guess = b
            elif kind == 3:
                guess = (a + b) >> 1
            else:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                guess = a if pa <= pb and pa <= pc else b if pb <= pc else c
            stored[x] = (line[x] - guess) & 0xFF
        out.append(bytes([kind]) + bytes(stored))
        prev = line
    return b"".join(out)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def main(path):
    with open(path, "rb") as f:
        chunks = read_chunks(f.read())
    header = chunks[0][1]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or interlace != 0 or colour not in PIXEL_BYTES:
        return
    bpp = PIXEL_BYTES[colour]
    raw = zlib.decompress(b"".join(b for k, b in chunks if k == b"IDAT"))
    rows = unfiltered_rows(raw, width, height, bpp)
    stride = width * bpp
    kinds = [raw[y * (stride + 1)] for y in range(height)]
    if filtered_again(rows, kinds, bpp) != raw[:height * (stride + 1)]:
        raise SystemExit(f"{path}: the unfiltered rows are not the original's pixels")
    plain = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    out, placed = [SIGNATURE], False
    for kind, body in chunks:
        if kind != b"IDAT":
            out.append(chunk(kind, body))
        elif not placed:
            out.append(chunk(b"IDAT", plain))
            placed = True
    with open(path, "wb") as f:
        f.write(b"".join(out))


if __name__ == "__main__":
    main(sys.argv[1])
