"""Turns a CSV list of threads into a thread catalogue file (.Threads).

    python3 make_catalogue.py [--code XYZ] THREADS.csv OUTPUT.Threads

The CSV has the header number,name,r,g,b (UTF-8). Each record of the result
is the number padded to ten characters, the name and the colour (red in the
low byte); with --code the number is the three-letter maker code and the
number right-aligned in seven characters ("DMC    310"), without it the
number right-aligned in ten. Codes that are not numbers come first in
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


def stored_number(code, number):
    """The number as the catalogue stores it, padded to ten characters."""
    if code:
        if len(code) != CODE_WIDTH or len(number) > NUMBER_WIDTH - CODE_WIDTH:
            raise ValueError("cannot pad %r with the code %r" % (number, code))
        return code + number.rjust(NUMBER_WIDTH - CODE_WIDTH)
    if len(number) > NUMBER_WIDTH:
        raise ValueError("the number %r is longer than ten characters" % number)
    return number.rjust(NUMBER_WIDTH)


def order_key(number):
    """Codes that are not numbers first, alphabetically; then numbers."""
    return (1, int(number), number) if number.isdigit() else (0, 0, number)


def text(value):
    """What a quoted field can hold: no double quotes, no line breaks."""
    return value.replace('"', "'").replace("\r", " ").replace("\n", " ")


def read_threads(source, code):
    threads = []
    with open(source, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            number = row["number"].strip()
            if not number:
                continue
            number = RENAMED.get(code, {}).get(number, number)
            colour = int(row["r"]) + int(row["g"]) * 256 + int(row["b"]) * 65536
            threads.append((number, row["name"].strip(), colour))
    threads.sort(key=lambda t: order_key(t[0]))
    return threads


def build(source, output, code):
    lines = ['"%s","%s",%d' % (stored_number(code, number), text(name), colour)
             for number, name, colour in read_threads(source, code)]
    lines.append('"STOP","",0')
    with open(output, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("latin-1", "replace"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--code", default="", help="three-letter maker code, e.g. DMC")
    parser.add_argument("source")
    parser.add_argument("output")
    args = parser.parse_args()
    try:
        build(args.source, args.output, args.code)
    except (ValueError, KeyError, OSError) as e:
        sys.exit("make_catalogue: %s" % e)


if __name__ == "__main__":
    main()
