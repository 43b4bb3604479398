/*
 * Grid-drawing tools that write cells through setFull, so off-grid cells are dropped: lines, chart
 * blocks, circles, flood fill and band shifts. Line and circle shapes come from the platform
 * raster helpers. Flood fill spans two calls that share a work surface. floodFillPrepare paints
 * cells that match the clicked cell red on white. floodFillEnd floods from the clicked point to
 * black and writes the colour wherever the surface turned black. translate moves bands of columns,
 * then rows, within the design extent and clears the cells they leave.
 */
#include "primitives.h"

#include <cstring>

#include "engine_memory.h"
#include "grid_store.h"
#include "platform/raster.h"

namespace wz::engine {

namespace {

// A target of 0 matches only empty cells. Any other target matches a cell holding it in either
// colour.
bool matchesTarget(const CellFields& c, int target) {
  if (target != 0) return c.color1 == target || c.color2 == target;
  return c.color1 == 0 && c.color2 == 0;
}

}  // namespace

void linePoint(int32_t x, int32_t y, int32_t data) {
  // Only the low 16 bits of data carry the colour.
  setFull(x, y, static_cast<int16_t>(data & 0xFFFF));
}

void drawLine(int x1, int y1, int x2, int y2, int16_t colour) {
  platform::lineDDA(x1, y1, x2, y2, [colour](int x, int y) { linePoint(x, y, colour); });
  // Written after the walk so that (x2, y2) is set even if the walk leaves it out.
  setFull(x2, y2, colour);
}

void fillChartBlock(int x1, int x2, int y1, int y2, int16_t colour, bool filled) {
  if (filled) {
    for (int x = x1; x <= x2; ++x)
      for (int y = y1; y <= y2; ++y) setFull(x, y, colour);
    return;
  }
  // Outline only: the four corner cells are written twice, to the same value.
  for (int x = x1; x <= x2; ++x) {
    setFull(x, y1, colour);
    setFull(x, y2, colour);
  }
  for (int y = y1; y <= y2; ++y) {
    setFull(x1, y, colour);
    setFull(x2, y, colour);
  }
}

// The shape comes from the platform's raster so that the tools that place
// beads on a circle's cells get the same cells.
void addCircle(int x1, int y1, int x2, int y2, int16_t colour, bool filled) {
  // Relative to the view origin: with origin (100, 50) and x1 = 3, y1 = 4, the box starts at cell
  // (103, 54). x2 and y2 are its inclusive far corner.
  const int X = memory().originX + x1, Y = memory().originY + y1;
  platform::ellipseCells(x2 - x1 + 1, y2 - y1 + 1, !filled,
                         [&](int i, int j) { setFull(X + i, Y + j, colour); });
}

void floodFillPrepare(platform::Surface& work, int x, int y, int columns, int rows) {
  // x and y are grid coordinates, so the target is read without the origin. floodFillEnd subtracts
  // the origin to find the same cell.
  const int target = readCell(x, y).color1;
  // columns and rows are inclusive last indices, hence the +1.
  work.fillRect(QRect(0, 0, columns + 1, rows + 1), platform::White);
  const int ox = memory().originX, oy = memory().originY;
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      if (matchesTarget(readCell(ox + i, oy + j), target)) work.setPixel(i, j, platform::Red);
    }
  }
}

void floodFillEnd(platform::Surface& work, int x, int y, int columns, int rows, int16_t colour) {
  const int ox = memory().originX, oy = memory().originY;
  // The start point is moved into work-surface coordinates. Only pixels the fill reaches turn
  // black.
  work.floodFill(x - ox, y - oy, platform::Red, platform::Black);
  for (int i = 0; i <= columns; ++i) {
    for (int j = 0; j <= rows; ++j) {
      if (work.pixel(i, j) == platform::Black) setFull(ox + i, oy + j, colour);
    }
  }
}

namespace {

uint8_t* column(int x) { return cellAt(memory().grid, x, 0); }

void copyColumn(int from, int to, int lastRow) {
  if (!validCoordinate(from) || !validCoordinate(to) || lastRow < 0) return;
  // A column is contiguous, so lastRow + 1 cells move in one block.
  std::memmove(column(to), column(from), std::size_t(lastRow + 1) * CellBytes);
}

void clearColumn(int x, int lastRow) {
  if (validCoordinate(x) && lastRow >= 0)
    std::memset(column(x), 0, std::size_t(lastRow + 1) * CellBytes);
}

void copyRow(int from, int to, int lastColumn) {
  if (!validCoordinate(from) || !validCoordinate(to)) return;
  // A row is not contiguous, so it is copied one cell per column.
  for (int x = 0; x <= lastColumn; ++x)
    std::memcpy(cellAt(memory().grid, x, to), cellAt(memory().grid, x, from), CellBytes);
}

void clearRow(int y, int lastColumn) {
  if (!validCoordinate(y)) return;
  for (int x = 0; x <= lastColumn; ++x) std::memset(cellAt(memory().grid, x, y), 0, CellBytes);
}

}  // namespace

void translate(int x1, int x2, int y1, int y2, int dx, int dy) {
  // Bands move only within the design extent given by the bounds.
  const int lastRow = passLimit(memory().boundsY), lastColumn = passLimit(memory().boundsX);
  // Far end first for positive shifts, near end first for negative ones, so
  // that overlapping bands move safely in place.
  if (dx > 0) {
    // With x1 = 2, x2 = 4 and dx = 2, columns 4, 3, 2 move to 6, 5, 4, and then columns 2 and 3
    // are cleared.
    for (int d = x2 + dx; d >= x1 + dx; --d) copyColumn(d - dx, d, lastRow);
    for (int x = x1; x <= x1 + dx - 1; ++x) clearColumn(x, lastRow);
  } else if (dx < 0) {
    // With x1 = 2, x2 = 4 and dx = -1, columns 2, 3, 4 move to 1, 2, 3, and then column 4 is
    // cleared.
    for (int s = x1; s <= x2; ++s) copyColumn(s, s + dx, lastRow);
    for (int x = x2 + dx + 1; x <= x2; ++x) clearColumn(x, lastRow);
  }
  if (dy > 0) {
    // Same scheme for rows: with y1 = 0, y2 = 1 and dy = 1, row 1 moves to 2, row 0 moves to 1,
    // and row 0 is cleared.
    for (int d = y2 + dy; d >= y1 + dy; --d) copyRow(d - dy, d, lastColumn);
    for (int y = y1; y <= y1 + dy - 1; ++y) clearRow(y, lastColumn);
  } else if (dy < 0) {
    for (int s = y1; s <= y2; ++s) copyRow(s, s + dy, lastColumn);
    for (int y = y2 + dy + 1; y <= y2; ++y) clearRow(y, lastColumn);
  }
}

}  // namespace wz::engine
