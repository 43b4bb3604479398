"""Writes the default palette WZSTUDIO.Palette: fifty DMC threads spread over
the colour wheel, with the first free chart symbols and two strands. The
first thread, the current one in a new design, is black, so that the first
strokes show on the white cloth.

    python3 make_default_palette.py DMC.csv OUTPUT
"""

import csv
import sys

from make_catalogue import stored_number

# Chosen to cover reds, oranges, yellows, greens, blues, purples, browns,
# skin tones and greys, light to dark.
NUMBERS = [
    "310", "BLANC", "321", "666", "816", "3705", "3706", "3708", "352", "754",
    "946", "740", "741", "742", "743", "307", "445", "3078", "702", "700",
    "699", "704", "906", "3347", "3348", "987", "3815", "943", "3766", "3843",
    "820", "797", "799", "800", "3838", "333", "553", "554", "3607", "3609",
    "938", "801", "433", "435", "437", "738", "3865", "415", "414", "413",
]
FIRST_SYMBOL, STRANDS = 33, 2


def build(source, output):
    threads = {row["number"]: row for row in csv.DictReader(open(source, encoding="utf-8"))}
    lines = []
    for i, number in enumerate(NUMBERS):
        t = threads[number]
        colour = int(t["r"]) + int(t["g"]) * 256 + int(t["b"]) * 65536
        name = t["name"].replace('"', "'")
        lines.append('"%s","%s",%d,%d,%d,%d,""' % (stored_number("DMC", number), name, colour, colour,
                                                  STRANDS, FIRST_SYMBOL + i))
    lines.append('"STOP","",0,0,0,0,""')
    with open(output, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("latin-1"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    assert len(NUMBERS) == 50 and len(set(NUMBERS)) == 50
    build(sys.argv[1], sys.argv[2])
