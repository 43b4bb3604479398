"""Writes Windows cursor files (.cur) from 16 x 16 character pictures.

    python3 make_cursors.py OUTPUT_FOLDER picture.txt ...

A picture file holds a line "hotspot X Y" and then 16 lines of 16 characters:
'#' black, 'o' white, anything else transparent. Each cursor is written at
32 x 32 pixels (every picture pixel doubled), 32 bits per pixel.
"""

import os
import struct
import sys

SIDE, SCALE = 16, 2
COLOURS = {"#": (0, 0, 0, 255), "o": (255, 255, 255, 255)}


def read_picture(path):
    lines = open(path).read().split("\n")
    _, x, y = lines[0].split()
    rows = [(line + " " * SIDE)[:SIDE] for line in lines[1:1 + SIDE]]
    return (int(x) * SCALE, int(y) * SCALE), rows


def cursor_bytes(hotspot, rows):
    size = SIDE * SCALE
    pixels = b""
    for y in range(size - 1, -1, -1):  # bitmaps run bottom-up
        for x in range(size):
            r, g, b, a = COLOURS.get(rows[y // SCALE][x // SCALE], (0, 0, 0, 0))
            pixels += bytes((b, g, r, a))
    mask = b"\0" * (size * size // 8)  # the alpha channel decides
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask),
                         0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, hotspot[0], hotspot[1], len(image),
                        6 + 16)
    return directory + entry + image


def main(folder, pictures):
    for path in pictures:
        hotspot, rows = read_picture(path)
        name = os.path.splitext(os.path.basename(path))[0] + ".cur"
        with open(os.path.join(folder, name), "wb") as f:
            f.write(cursor_bytes(hotspot, rows))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
