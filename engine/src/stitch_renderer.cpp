// Drawn stitches on a cloth texture: a cross inset from the cell's edges for a
// full stitch; for each half of a split cell the dividing diagonal and one arm
// from the centre to its own corner.
#include "chart_colours.h"
#include "engine_memory.h"
#include "grid_store.h"
#include "renderers.h"

namespace wz::engine {

namespace {

constexpr int TextureCells = 8;   // the 64 x 64 texture stands for 8 x 8 cells
constexpr int TexturePixels = 8;  // texture pixels per cell

platform::Pen threadPen(int index, int cellSize) {
  return {color(index), strands(index) * (cellSize / 7 + 1), false};
}

void drawCellStitches(platform::Surface& dc, const CellFields& c, int i, int j, int cellSize) {
  const int k = static_cast<int>(cellSize * 0.85);
  const int x0 = i * cellSize, y0 = j * cellSize;
  const int xl = x0 + cellSize - k, xr = x0 + k, yt = y0 + cellSize - k, yb = y0 + k;
  const QPoint centre(x0 + cellSize / 2, y0 + cellSize / 2);
  switch (c.direction) {
    case 0: {
      const platform::Pen pen = threadPen(c.color1, cellSize);
      dc.line({xr, yb}, {xl, yt}, pen);
      dc.line({xr, yt}, {xl, yb}, pen);
      break;
    }
    case 1:
      if (c.color1 != 0) {
        const platform::Pen pen = threadPen(c.color1, cellSize);
        dc.line({xr, yb}, {xl, yt}, pen);
        dc.line(centre, {xl, yb}, pen);
      }
      if (c.color2 != 0) {
        const platform::Pen pen = threadPen(c.color2, cellSize);
        dc.line({xr, yb}, {xl, yt}, pen);
        dc.line(centre, {xr, yt}, pen);
      }
      break;
    case 2:
      if (c.color1 != 0) {
        const platform::Pen pen = threadPen(c.color1, cellSize);
        dc.line({xr, yt}, {xl, yb}, pen);
        dc.line(centre, {xl, yt}, pen);
      }
      if (c.color2 != 0) {
        const platform::Pen pen = threadPen(c.color2, cellSize);
        dc.line({xl, yb}, {xr, yt}, pen);
        dc.line(centre, {xr, yb}, pen);
      }
      break;
    default:
      break;
  }
}

void drawViewCell(platform::Surface& dc, int i, int j, int cellSize) {
  const CellFields c = readCell(memory().originX + i, memory().originY + j);
  if (c.used()) drawCellStitches(dc, c, i, j, cellSize);
}

}  // namespace

void drawStitches(platform::Surface& dc, const platform::Surface& texture, int cols, int rows,
                  int cellSize) {
  const int tile = TextureCells * cellSize;
  const QRect whole(0, 0, TextureCells * TexturePixels, TextureCells * TexturePixels);
  for (int a = 0; a <= cols / TextureCells; ++a) {
    for (int b = 0; b <= rows / TextureCells; ++b)
      dc.stretchFrom(texture, whole, QRect(a * tile, b * tile, tile, tile),
                     platform::RasterOp::Copy);
  }
  for (int i = 0; i <= cols; ++i) {
    for (int j = 0; j <= rows; ++j) drawViewCell(dc, i, j, cellSize);
  }
}

void drawStitch(platform::Surface& dc, const platform::Surface& texture, int viewCol,
                int viewRow, int cellSize) {
  const QRect piece((viewCol % 2) * TexturePixels, (viewRow % 2) * TexturePixels, TexturePixels,
                    TexturePixels);
  dc.stretchFrom(texture, piece, QRect(viewCol * cellSize, viewRow * cellSize, cellSize, cellSize),
                 platform::RasterOp::Copy);
  drawViewCell(dc, viewCol, viewRow, cellSize);
}

}  // namespace wz::engine
