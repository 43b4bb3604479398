"""The chart symbols of the symbol font, character codes 33 to 123 in order.
Code 55 is the tick mark the palette panel shows."""

import math

from symbol_shapes import (arrow, circle, cross_shape, filled, hollow, letter, oriented, rect,
                           regular, scaled, segment, star, strokes)

SQUARE = rect(0.08, 0.08, 0.92, 0.92)
CIRCLE = circle()
TRI_UP = [(0.02, 0.06), (0.5, 0.94), (0.98, 0.06)]
TRI_DOWN = [(0.02, 0.94), (0.98, 0.94), (0.5, 0.06)]
TRI_LEFT = [(0.06, 0.5), (0.94, 0.98), (0.94, 0.02)]
TRI_RIGHT = [(0.94, 0.5), (0.06, 0.02), (0.06, 0.98)]
DIAMOND = [(0.5, 0.0), (0.0, 0.5), (0.5, 1.0), (1.0, 0.5)]
HEXAGON = regular(6, r=0.5, turn=0)
PENTAGON = regular(5, cy=0.45, r=0.52)
HEART = [(0.5, 0.05), (0.08, 0.5), (0.05, 0.7), (0.15, 0.9), (0.32, 0.95), (0.5, 0.8),
         (0.68, 0.95), (0.85, 0.9), (0.95, 0.7), (0.92, 0.5)]
THICK = 0.22


def with_dot(outer, cx=0.5, cy=0.5):
    return hollow(outer, 0.6, cx, cy) + filled(circle(cx, cy, 0.14))


def square_part(part):
    return hollow(SQUARE, 0.7) + filled(part)


def half_disc(start):
    """An outlined circle with the half from `start` degrees through 180 more filled."""
    arc = [(0.5 + 0.5 * math.cos(math.radians(start + 180.0 * i / 20)),
            0.5 + 0.5 * math.sin(math.radians(start + 180.0 * i / 20))) for i in range(21)]
    return hollow(CIRCLE, 0.7) + filled(arc)


TICK = strokes([(0.05, 0.5), (0.35, 0.15), (0.95, 0.92)], width=0.2, box=(0, 0, 1, 1))

GLYPHS = [
    # Filled shapes.
    filled(SQUARE), filled(CIRCLE), filled(TRI_UP), filled(TRI_DOWN), filled(DIAMOND),
    filled(star()), filled(HEXAGON), filled(PENTAGON), filled(TRI_LEFT), filled(TRI_RIGHT),
    filled(cross_shape(0.34)), strokes([(0, 0), (1, 1)], [(0, 1), (1, 0)], width=THICK,
                                       box=(0.1, 0.1, 0.9, 0.9)),
    filled(HEART),
    # Hollow shapes.
    hollow(SQUARE), hollow(CIRCLE), hollow(TRI_UP, 0.5, 0.5, 0.36), hollow(TRI_DOWN, 0.5, 0.5, 0.64),
    hollow(DIAMOND, 0.55), hollow(star(), 0.5, 0.5, 0.48), hollow(HEXAGON), hollow(PENTAGON, 0.6, 0.5, 0.45),
    hollow(TRI_LEFT, 0.5, 0.64, 0.5), hollow(TRI_RIGHT, 0.5, 0.36, 0.5), hollow(HEART, 0.55, 0.5, 0.6),
    # Outlines with a mark inside.
    with_dot(SQUARE), with_dot(CIRCLE), with_dot(DIAMOND),
    hollow(CIRCLE, 0.72) + filled(rect(0.12, 0.38, 0.88, 0.62)),
    # Halves of squares and circles.
    square_part(rect(0.08, 0.08, 0.5, 0.92)), square_part(rect(0.5, 0.08, 0.92, 0.92)),
    square_part(rect(0.08, 0.5, 0.92, 0.92)), square_part(rect(0.08, 0.08, 0.92, 0.5)),
    square_part([(0.08, 0.08), (0.08, 0.92), (0.92, 0.92)]),
    square_part([(0.08, 0.08), (0.92, 0.92), (0.92, 0.08)]),
    half_disc(90), half_disc(270), half_disc(0), half_disc(180),
    # Small shapes.
    filled(rect(0.22, 0.22, 0.78, 0.78)), filled(scaled(cross_shape(0.34), 0.62)), filled(scaled(DIAMOND, 0.62)),
    filled(scaled(TRI_UP, 0.62)),
    # Arrows.
    arrow(90), arrow(270), arrow(180), arrow(0), arrow(45), arrow(135), arrow(315), arrow(225),
    # Bars and marks.
    filled(rect(0.0, 0.36, 1.0, 0.64)), filled(rect(0.36, 0.0, 0.64, 1.0)),
    strokes([(0, 0), (1, 1)], width=THICK), strokes([(0, 1), (1, 0)], width=THICK),
    filled(rect(0.0, 0.15, 1.0, 0.38), rect(0.0, 0.62, 1.0, 0.85)),
    filled(rect(0.15, 0.0, 0.38, 1.0), rect(0.62, 0.0, 0.85, 1.0)),
    strokes([(0.3, 0), (0.3, 1)], [(0.7, 0), (0.7, 1)], [(0, 0.3), (1, 0.3)], [(0, 0.7), (1, 0.7)],
            width=0.13, box=(0.05, 0.05, 0.95, 0.95)),
    filled(circle(0.25, 0.25, 0.17), circle(0.75, 0.25, 0.17), circle(0.25, 0.75, 0.17),
           circle(0.75, 0.75, 0.17)),
    filled(circle(0.18, 0.18, 0.15), circle(0.5, 0.5, 0.15), circle(0.82, 0.82, 0.15)),
    hollow(CIRCLE, 0.72) + filled(scaled(cross_shape(0.22), 0.75)),
    hollow(SQUARE, 0.75) + strokes([(0, 0), (1, 1)], [(0, 1), (1, 0)], width=0.14,
                                   box=(0.2, 0.2, 0.8, 0.8)),
    hollow(SQUARE, 0.75) + filled(scaled(cross_shape(0.24), 0.7)),
    [oriented(CIRCLE, True), oriented(scaled(cross_shape(0.26), 0.8), False)],
    hollow(CIRCLE, 0.75) + filled(circle(r=0.22)),
    filled([(0.05, 0.98), (0.95, 0.98), (0.5, 0.5)], [(0.05, 0.02), (0.5, 0.5), (0.95, 0.02)]),
    filled([(0.02, 0.05), (0.02, 0.95), (0.5, 0.5)], [(0.98, 0.05), (0.5, 0.5), (0.98, 0.95)]),
    strokes([(0, 0.2), (0.5, 0.85), (1, 0.2)], width=THICK),
    strokes([(0, 0.8), (0.5, 0.15), (1, 0.8)], width=THICK),
    # Letters.
    letter([(0, 0), (0.5, 1), (1, 0)], [(0.25, 0.45), (0.75, 0.45)]),
    letter([(1, 0.9), (0.8, 1), (0.2, 1), (0, 0.8), (0, 0.2), (0.2, 0), (0.8, 0), (1, 0.1)]),
    letter([(1, 1), (0, 1), (0, 0), (1, 0)], [(0, 0.5), (0.7, 0.5)]),
    letter([(1, 1), (0, 1), (0, 0)], [(0, 0.5), (0.7, 0.5)]),
    letter([(0, 0), (0, 1)], [(1, 0), (1, 1)], [(0, 0.5), (1, 0.5)]),
    letter([(0, 0), (0, 1)], [(1, 1), (0, 0.45)], [(0.3, 0.6), (1, 0)]),
    letter([(0, 1), (0, 0), (1, 0)]),
    letter([(0, 0), (0, 1), (0.5, 0.45), (1, 1), (1, 0)]),
    letter([(0, 0), (0, 1), (1, 0), (1, 1)]),
    letter([(0, 0), (0, 1), (0.8, 1), (1, 0.85), (1, 0.6), (0.8, 0.45), (0, 0.45)]),
    letter([(0, 0), (0, 1), (0.8, 1), (1, 0.85), (1, 0.6), (0.8, 0.45), (0, 0.45)],
           [(0.5, 0.45), (1, 0)]),
    letter([(1, 0.9), (0.8, 1), (0.2, 1), (0, 0.85), (0, 0.6), (0.2, 0.5), (0.8, 0.5), (1, 0.4),
            (1, 0.15), (0.8, 0), (0.2, 0), (0, 0.1)]),
    letter([(0, 1), (1, 1)], [(0.5, 1), (0.5, 0)]),
    letter([(0, 1), (0, 0.15), (0.2, 0), (0.8, 0), (1, 0.15), (1, 1)]),
    letter([(0, 1), (0.25, 0), (0.5, 0.6), (0.75, 0), (1, 1)]),
    letter([(0, 1), (0.5, 0.5), (1, 1)], [(0.5, 0.5), (0.5, 0)]),
    letter([(0, 1), (1, 1), (0, 0), (1, 0)]),
    # Digits.
    letter([(0, 0.8), (0.2, 1), (0.8, 1), (1, 0.8), (1, 0.6), (0, 0), (1, 0)]),
    letter([(0, 1), (1, 1), (0.4, 0.55), (0.8, 0.55), (1, 0.35), (1, 0.15), (0.8, 0), (0, 0)]),
    letter([(0.7, 0), (0.7, 1), (0, 0.3), (1, 0.3)]),
    letter([(1, 1), (0, 1), (0, 0.55), (0.8, 0.55), (1, 0.35), (1, 0.15), (0.8, 0), (0, 0)]),
    letter([(0.2, 0.5), (0, 0.7), (0, 0.85), (0.2, 1), (0.8, 1), (1, 0.85), (1, 0.7), (0.8, 0.5),
            (0.2, 0.5), (0, 0.3), (0, 0.15), (0.2, 0), (0.8, 0), (1, 0.15), (1, 0.3),
            (0.8, 0.5)]),
]

FIRST_CODE = 33
TICK_CODE = 55


def symbols():
    """(code, contours) for every code from 33 to 123."""
    shapes = list(GLYPHS)
    shapes.insert(TICK_CODE - FIRST_CODE, TICK)
    return [(FIRST_CODE + i, s) for i, s in enumerate(shapes)]
