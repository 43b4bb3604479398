// Shapes written into the grid as full stitches: line, rectangle, ellipse,
// flood fill and the shift of whole columns and rows. None of them redraws.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace wz::engine {

// The low 16 bits of `data` as a full stitch at (x, y): the line's per-point step.
void linePoint(int32_t x, int32_t y, int32_t data);
void drawLine(int x1, int y1, int x2, int y2, int16_t colour);
void fillChartBlock(int x1, int x2, int y1, int y2, int16_t colour, bool filled);
// View coordinates: the origin is added.
void addCircle(int x1, int y1, int x2, int y2, int16_t colour, bool filled);
// The flood fill's two steps through the caller's work picture, one pixel per
// view cell; (x, y) is a grid cell.
void floodFillPrepare(platform::Surface& work, int x, int y, int columns, int rows);
void floodFillEnd(platform::Surface& work, int x, int y, int columns, int rows, int16_t colour);
void translate(int x1, int x2, int y1, int y2, int dx, int dy);

}  // namespace wz::engine
