"""Builds the chart symbol font (family "Pellinor Software") as a TrueType
file from the shapes in symbol_glyphs.py.

    python3 make_symbol_font.py OUTPUT.ttf
"""

import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from symbol_glyphs import symbols  # noqa: E402

FAMILY = "Pellinor Software"
EM = 1000
ASCENT, DESCENT = 850, 150
# The unit box of a symbol inside the character cell, in font units.
BOX_LEFT, BOX_BOTTOM, BOX_SIZE = 90, -60, 820


def to_font(x, y):
    return round(BOX_LEFT + x * BOX_SIZE), round(BOX_BOTTOM + y * BOX_SIZE)


def draw(contours):
    pen = TTGlyphPen(None)
    for contour in contours:
        pen.moveTo(to_font(*contour[0]))
        for point in contour[1:]:
            pen.lineTo(to_font(*point))
        pen.closePath()
    return pen.glyph()


def build(path):
    table = symbols()
    names = [".notdef", "space"] + ["sym%d" % code for code, _ in table]
    fb = FontBuilder(EM, isTTF=True)
    fb.setupGlyphOrder(names)
    cmap = {32: "space"}
    cmap.update({code: "sym%d" % code for code, _ in table})
    fb.setupCharacterMap(cmap)
    glyphs = {".notdef": draw([[(0.1, 0.1), (0.1, 0.9), (0.9, 0.9), (0.9, 0.1)],
                               [(0.2, 0.2), (0.8, 0.2), (0.8, 0.8), (0.2, 0.8)]]),
              "space": TTGlyphPen(None).glyph()}
    glyphs.update({"sym%d" % code: draw(contours) for code, contours in table})
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({name: (EM, 0) for name in names})
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    fb.setupNameTable({"familyName": FAMILY, "styleName": "Regular",
                       "uniqueFontIdentifier": "Weftanza:PellinorSoftware:1.0",
                       "fullName": FAMILY, "psName": "PellinorSoftware-Regular",
                       "version": "Version 1.0",
                       "copyright": "Weftanza Studio contributors, GPL-3.0-or-later"})
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=DESCENT, achVendID="WZST",
                # Installable: the font is ours, and users install it to print.
                fsType=0)
    fb.setupPost()
    fb.font["head"].lowestRecPPEM = 6
    fb.save(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build(sys.argv[1])
