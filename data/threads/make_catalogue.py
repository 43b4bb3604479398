"""Turns a CSV list of threads into a thread catalogue file (.Threads).

    python3 make_catalogue.py [--code XYZ] THREADS.csv OUTPUT.Threads

The CSV has the header number,name,r,g,b (UTF-8). Each record of the result
is the number padded to ten characters, the name and the colour (red in the
low byte); with --code the number is the three-letter maker code and the
number right-aligned in seven characters ("DMC    310"), without it the
number right-aligned in ten. A row whose number does not fit in ten
characters (seven with a code) is left out, and the count of such rows is
reported on standard error. Codes that are not numbers come first in
alphabetical order, then numbers in ascending order. Texts are Latin-1, lines
end with CR LF, and the file ends with a record numbered "STOP".

A list of your own goes in the THREADS folder of Weftanza Studio's data
folder, named as the catalogue it replaces (for instance "Custom.Threads").
"""

import argparse
import csv
import sys

NUMBER_WIDTH, CODE_WIDTH = 10, 3

# Numbers a maker prints with a letter that sort and are stored as numbers,
# so "B5200" never looks like a second kind of white beside BLANC.
RENAMED = {"DMC": {"B5200": "5200"}}


def fits(code, number):
    """Whether the number with the code, if any, fits in ten characters."""
    return len(code) + len(number) <= NUMBER_WIDTH


def stored_number(code, number):
    """The number as the catalogue stores it, padded to ten characters."""
    if code and len(code) != CODE_WIDTH:
        raise ValueError("the maker code %r is not three letters" % code)
    if not fits(code, number):
        raise ValueError("the number %r with the code %r is longer than ten characters"
                         % (number, code))
    return code + number.rjust(NUMBER_WIDTH - len(code))


def order_key(number):
    """Codes that are not numbers first, alphabetically; then numbers."""
    return (1, int(number), number) if number.isdigit() else (0, 0, number)


def text(value):
    """What a quoted field can hold: no double quotes, no line breaks."""
    return value.replace('"', "'").replace("\r", " ").replace("\n", " ")


def read_threads(source, code):
    """The threads in catalogue order, and how many rows were left out
    because their numbers do not fit in ten characters."""
    threads, skipped = [], 0
    with open(source, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            number = row["number"].strip()
            if not number:
                continue
            number = RENAMED.get(code, {}).get(number, number)
            if not fits(code, number):
                skipped += 1
                continue
            colour = int(row["r"]) + int(row["g"]) * 256 + int(row["b"]) * 65536
            threads.append((number, row["name"].strip(), colour))
    threads.sort(key=lambda t: order_key(t[0]))
    return threads, skipped


def build(source, output, code):
    """Writes the catalogue; returns the number of rows left out."""
    if code and len(code) != CODE_WIDTH:
        raise ValueError("the maker code %r is not three letters" % code)
    threads, skipped = read_threads(source, code)
    lines = ['"%s","%s",%d' % (stored_number(code, number), text(name), colour)
             for number, name, colour in threads]
    lines.append('"STOP","",0')
    with open(output, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("latin-1", "replace"))
    return skipped


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--code", default="", help="three-letter maker code, e.g. DMC")
    parser.add_argument("source")
    parser.add_argument("output")
    args = parser.parse_args()
    try:
        skipped = build(args.source, args.output, args.code)
    except (ValueError, KeyError, OSError) as e:
        sys.exit("make_catalogue: %s" % e)
    if skipped:
        print("make_catalogue: %d rows left out: their numbers are longer than ten characters"
              % skipped, file=sys.stderr)


if __name__ == "__main__":
    main()
