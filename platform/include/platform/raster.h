// Raster routines that work on plain images, so that lines, ellipses and
// fills come out the same on every surface: aliased, exact colours.
#pragma once

#include <QImage>
#include <functional>

#include "platform/rgb.h"

namespace platform {

// Bresenham's line from (x1, y1) toward (x2, y2): the first point included,
// the last one excluded (a zero-length line gives no point).
void lineDDA(int x1, int y1, int x2, int y2, const std::function<void(int, int)>& point);

// The pixels of the ellipse that fills the box [left, right) x [top, bottom),
// row by row as spans [x0, x1). Symmetric about the box's centre in both
// directions; an empty box gives no span.
void ellipseSpans(int left, int top, int right, int bottom,
                  const std::function<void(int y, int x0, int x1)>& span);

// The cells of the ellipse that fills a box of width x height cells, as a
// circle is stitched: the pixels of ellipseSpans(0, 0, width, height), with
// the middle row (two rows for an even height) widened to the whole width and
// the first and last rows holding at least their middle cell (two for an even
// width), so that the shape touches all four sides of the box whatever its
// proportions. Symmetric about the box's centre; an empty box gives no cell.
// With `outline`, only the cells that have a side on the outside of the shape.
void ellipseCells(int width, int height, bool outline,
                  const std::function<void(int x, int y)>& cell);

// Fills the 4-connected region of pixels of colour `region` that contains
// (x, y) with `fill`. Returns false when (x, y) is outside the image or not
// of that colour.
bool floodFillSurface(QImage& image, int x, int y, Rgb region, Rgb fill);

}  // namespace platform
