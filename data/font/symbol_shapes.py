"""Shape helpers for the chart symbols: every shape is a list of closed
contours of (x, y) points in a unit box, 0..1 both ways, y pointing up."""

import math


def area(contour):
    return sum(x0 * y1 - x1 * y0
               for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1])) / 2


def oriented(contour, clockwise):
    """TrueType fills clockwise contours and cuts counter-clockwise ones."""
    is_clockwise = area(contour) < 0
    return contour if is_clockwise == clockwise else list(reversed(contour))


def regular(n, cx=0.5, cy=0.5, r=0.5, turn=90.0):
    return [(cx + r * math.cos(math.radians(turn + 360.0 * i / n)),
             cy + r * math.sin(math.radians(turn + 360.0 * i / n))) for i in range(n)]


def circle(cx=0.5, cy=0.5, r=0.5):
    return regular(40, cx, cy, r)


def star(points=5, r_out=0.52, r_in=0.22, cx=0.5, cy=0.48):
    out = []
    for i in range(2 * points):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(90 + 180.0 * i / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


def scaled(contour, k, cx=0.5, cy=0.5):
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in contour]


def filled(*contours):
    return [oriented(c, True) for c in contours]


def hollow(outer, k=0.62, cx=0.5, cy=0.5):
    """An outline: the shape with a smaller copy of itself cut out."""
    return [oriented(outer, True), oriented(scaled(outer, k, cx, cy), False)]


def segment(a, b, width):
    """A thick segment with square ends reaching half the width past its points."""
    (x0, y0), (x1, y1) = a, b
    length = math.hypot(x1 - x0, y1 - y0) or 1.0
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    h = width / 2
    x0, y0, x1, y1 = x0 - ux * h, y0 - uy * h, x1 + ux * h, y1 + uy * h
    nx, ny = -uy * h, ux * h
    return oriented([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                     (x0 - nx, y0 - ny)], True)


def strokes(*polylines, width=0.16, box=(0.1, 0.0, 0.9, 1.0)):
    """Polylines drawn with a thick pen, mapped into `box` (x0, y0, x1, y1)."""
    bx0, by0, bx1, by1 = box
    out = []
    for line in polylines:
        pts = [(bx0 + x * (bx1 - bx0), by0 + y * (by1 - by0)) for x, y in line]
        out += [segment(a, b, width) for a, b in zip(pts, pts[1:])]
    return out


def letter(*polylines):
    return strokes(*polylines, width=0.15, box=(0.18, 0.05, 0.82, 0.95))


def arrow(angle):
    """A thick arrow pointing at `angle` degrees (0 = right, 90 = up)."""
    shape = [(0.05, 0.42), (0.55, 0.42), (0.55, 0.2), (0.97, 0.5), (0.55, 0.8), (0.55, 0.58),
             (0.05, 0.58)]
    a = math.radians(angle)
    turned = [(0.5 + (x - 0.5) * math.cos(a) - (y - 0.5) * math.sin(a),
               0.5 + (x - 0.5) * math.sin(a) + (y - 0.5) * math.cos(a)) for x, y in shape]
    return filled(turned)


def cross_shape(w=0.3):
    """A plus as one contour, so that it can also be cut out of a shape."""
    a, b = 0.5 - w / 2, 0.5 + w / 2
    return [(a, 0), (a, a), (0, a), (0, b), (a, b), (a, 1), (b, 1), (b, b), (1, b), (1, a),
            (b, a), (b, 0)]
