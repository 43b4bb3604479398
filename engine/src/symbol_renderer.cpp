// Symbols: each thread's character of the symbol font, a whole cell for a
// full stitch and a quarter of it for each half of a split cell.
#include <string>

#include "chart_colours.h"
#include "engine_memory.h"
#include "grid_store.h"
#include "renderers.h"

namespace wz::engine {

namespace {

void drawCharacter(platform::Surface& dc, QPoint at, int index, int mode, int pointSize) {
  const char code = static_cast<char>(symbol(index) & 0xFF);
  dc.text(at, std::string(1, code), platform::TextFont{SymbolFontFace, pointSize},
          symbolInk(index, mode));
}

// One used cell whose character cell starts at (x, y); hw and hh are half the
// cell's width and height.
void drawCellSymbols(platform::Surface& dc, const CellFields& c, int x, int y, int hw, int hh,
                     int mode, double size) {
  const int full = static_cast<int>(size), half = static_cast<int>(size * 0.5);
  switch (c.direction) {
    case 0:
      drawCharacter(dc, {x, y}, c.color1, mode, full);
      break;
    case 1:
      if (c.color1 > 0) drawCharacter(dc, {x, y + hh}, c.color1, mode, half);
      if (c.color2 > 0) drawCharacter(dc, {x + hw, y}, c.color2, mode, half);
      break;
    case 2:
      if (c.color1 > 0) drawCharacter(dc, {x, y}, c.color1, mode, half);
      if (c.color2 > 0) drawCharacter(dc, {x + hw, y + hh}, c.color2, mode, half);
      break;
    default:
      break;
  }
}

}  // namespace

void drawSymbols(platform::Surface& dc, int cols, int rows, int cellW, int cellH, int mode,
                 double size) {
  const int ox = memory().originX, oy = memory().originY;
  const int hw = static_cast<int>(cellW * 0.5), hh = static_cast<int>(cellH * 0.5);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      const CellFields c = readCell(ox + i, oy + j);
      if (c.used()) drawCellSymbols(dc, c, i * cellW + 2, j * cellH + 2, hw, hh, mode, size);
    }
  }
}

void drawSymbol(platform::Surface& dc, int x, int y, const QRect& cell, int mode, bool clear,
                double size) {
  if (clear) dc.fillRect(cell, platform::White);
  const CellFields c = readCell(x, y);
  if (!c.used()) return;
  drawCellSymbols(dc, c, cell.left() + 2, cell.top() + 2, static_cast<int>(cell.width() * 0.5),
                  static_cast<int>(cell.height() * 0.5), mode, size);
}

}  // namespace wz::engine
