// Colour blocks: one pixel per cell in a small picture stretched once over the
// view; split cells then get their second triangle.
#include <algorithm>
#include <vector>

#include "chart_colours.h"
#include "engine_memory.h"
#include "grid_store.h"
#include "renderers.h"

namespace wz::engine {

namespace {

// The second half of a split cell, inside the cell only: direction 1 is the
// upper-right triangle (x0,y0)-(x1,y1)-(x1,y0), direction 2 the lower-right
// one (x0,y1)-(x1,y0)-(x1,y1). A pixel belongs when its centre is on the
// triangle's side of the diagonal or on it.
void fillHalf(platform::Surface& dc, const QRect& cell, int direction, int32_t colour) {
  if (direction != 1 && direction != 2) return;
  const int w = cell.width(), h = cell.height();
  for (int r = 0; r < h; ++r) {
    // Doubled coordinates keep pixel centres whole: centre of column c is 2c+1.
    int first = 0;
    if (direction == 1) {
      while (first < w && (2 * first + 1) * h < (2 * r + 1) * w) ++first;
    } else {
      while (first < w && (2 * first + 1) * h + (2 * r + 1) * w < 2 * w * h) ++first;
    }
    if (first < w) dc.fillRect(QRect(cell.left() + first, cell.top() + r, w - first, 1), colour);
  }
}

}  // namespace

void clampViewToDesign(int16_t& cols, int16_t& rows) {
  EngineMemory& m = memory();
  if (cols > m.boundsX) cols = m.boundsX;
  if (rows > m.boundsY) rows = m.boundsY;
  if (m.boundsX - cols + 1 < m.originX) m.originX = static_cast<int16_t>(m.boundsX - cols + 1);
  if (m.boundsY - rows + 1 < m.originY) m.originY = static_cast<int16_t>(m.boundsY - rows + 1);
}

void drawBlocks(platform::Surface& dc, int cols, int rows, int cellW, int cellH, int mode) {
  if (cols <= 0 || rows <= 0) return;
  const platform::SurfaceHandle cellsHandle = platform::createSurface(cols, rows);
  platform::Surface* cells = platform::surfaceFor(cellsHandle);
  if (!cells) return;
  const BlockColourTable colours(mode);
  std::vector<QRgb*> pixelRows(static_cast<std::size_t>(rows));
  for (int j = 0; j < rows; ++j) pixelRows[std::size_t(j)] = cells->row(j);
  struct Split {
    int i, j, direction;
    int8_t color2;
  };
  std::vector<Split> splits;
  // In bands of a few columns: down each band row by row, so that the grid
  // (stored column by column) and the picture (row by row) are both read
  // and written in runs rather than a cache line a cell.
  constexpr int BandColumns = 16;
  const EngineMemory& m = memory();
  const int ox = m.originX, oy = m.originY;
  for (int band = 0; band < cols; band += BandColumns) {
    const int bandEnd = std::min(cols, band + BandColumns);
    for (int j = 0; j < rows; ++j) {
      QRgb* pixels = pixelRows[std::size_t(j)];
      for (int i = band; i < bandEnd; ++i) {
        const CellFields c = readCell(m, ox + i, oy + j);
        pixels[i] = colours[c.color1];  // cloth for an empty cell
        if (c.direction != 0) splits.push_back({i, j, c.direction, c.color2});
      }
    }
  }
  dc.stretchFrom(*cells, QRect(0, 0, cols, rows), QRect(0, 0, cols * cellW, rows * cellH),
                 platform::RasterOp::Copy);
  platform::releaseSurface(cellsHandle);
  // Each triangle stays inside its own cell, so the order does not matter.
  for (const Split& s : splits)
    fillHalf(dc, QRect(s.i * cellW, s.j * cellH, cellW, cellH), s.direction,
             blockColour(s.color2, mode));
}

void drawBlock(platform::Surface& dc, int x, int y, const QRect& cell, int mode) {
  const CellFields c = readCell(x, y);
  dc.fillRect(cell, blockColour(c.color1, mode));
  if (c.direction != 0) fillHalf(dc, cell, c.direction, blockColour(c.color2, mode));
}

void renderMiniature(platform::Surface& dc) {
  const BlockColourTable colours(0);
  const int lastX = std::min(passLimit(memory().boundsX), dc.width() - 1);
  const int lastY = std::min(passLimit(memory().boundsY), dc.height() - 1);
  for (int y = 0; y <= lastY; ++y) {
    QRgb* pixels = dc.row(y);
    for (int x = 0; x <= lastX; ++x) pixels[x] = colours[readCell(x, y).color1];
  }
  dc.markChanged(QRect(0, 0, lastX + 1, lastY + 1));
}

}  // namespace wz::engine
