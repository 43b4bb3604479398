// Symbols: each thread's character of the symbol font, a whole cell for a
// full stitch and a quarter of it for each half of a split cell.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>

#include "chart_colours.h"
#include "engine_memory.h"
#include "grid_store.h"
#include "placed_stamp.h"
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

// What a whole view draws for each of the 256 values a cell's colour may
// hold, worked out at its first use and laid out for the view's rows: a view
// repeats a few threads thousands of times, and looking each up again or
// drawing each glyph run by run cost more than storing its pixels.
class SymbolInks {
 public:
  SymbolInks(int mode, double size, std::ptrdiff_t stride)
      : m_mode(mode), m_full(int(size)), m_half(int(size * 0.5)), m_stride(stride) {}

  // The character of colour `index` at the whole size or half of it; empty
  // where it draws nothing.
  const PlacedStamp& full(int8_t index) { return m_fulls[known(index)]; }
  const PlacedStamp& half(int8_t index) { return m_halves[known(index)]; }

 private:
  uint8_t known(int8_t index) {
    const auto k = static_cast<uint8_t>(index);
    if (!m_known[k]) learn(k);
    return k;
  }
  void learn(uint8_t k) {
    const auto index = static_cast<int8_t>(k);
    const auto code = static_cast<unsigned char>(symbol(index) & 0xFF);
    const QRgb ink = platform::toQRgb(symbolInk(index, m_mode));
    m_fulls[k] = placed(m_full, code, ink);
    m_halves[k] = placed(m_half, code, ink);
    m_known[k] = true;
  }
  PlacedStamp placed(int pointSize, unsigned char code, QRgb ink) const {
    const platform::detail::Glyph* glyph =
        platform::Blitter::glyph({SymbolFontFace, pointSize}, code);
    return glyph ? place(platform::Blitter::stampOf(*glyph, ink), m_stride) : PlacedStamp{};
  }

  int m_mode, m_full, m_half;
  std::ptrdiff_t m_stride;
  bool m_known[256] = {};
  PlacedStamp m_fulls[256], m_halves[256];
};

// Symbols stored straight into a view's pixels, noting the area they reach.
class SymbolPainter {
 public:
  explicit SymbolPainter(platform::Surface& dc)
      : m_pixels(reinterpret_cast<QRgb*>(dc.image().bits())),
        m_stride(dc.image().bytesPerLine() / std::ptrdiff_t(sizeof(QRgb))),
        m_width(dc.width()),
        m_height(dc.height()) {}
  std::ptrdiff_t stride() const { return m_stride; }

  void draw(const PlacedStamp& s, int x, int y) {
    if (s.empty()) return;
    stampAt(m_pixels, m_stride, m_width, m_height, s, x, y);
    m_left = std::min(m_left, x + s.left), m_top = std::min(m_top, y + s.top);
    m_right = std::max(m_right, x + s.right), m_bottom = std::max(m_bottom, y + s.bottom);
    m_highest = std::min(m_highest, s.top);
  }
  // What was drawn since the last call.
  QRect takeReached() {
    const QRect r =
        m_left <= m_right ? QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom)) : QRect();
    m_left = m_top = INT_MAX, m_right = m_bottom = INT_MIN;
    return r;
  }
  // How far above its character cell a character drawn so far reached.
  int highest() const { return std::min(0, m_highest); }

 private:
  QRgb* m_pixels;
  std::ptrdiff_t m_stride;
  int m_width, m_height;
  int m_left = INT_MAX, m_top = INT_MAX, m_right = INT_MIN, m_bottom = INT_MIN;
  int m_highest = 0;
};

// As drawCellSymbols, from the view's table.
void paintCellSymbols(SymbolPainter& p, SymbolInks& inks, const CellFields& c, int x, int y, int hw,
                      int hh) {
  switch (c.direction) {
    case 0:
      p.draw(inks.full(c.color1), x, y);
      break;
    case 1:
      if (c.color1 > 0) p.draw(inks.half(c.color1), x, y + hh);
      if (c.color2 > 0) p.draw(inks.half(c.color2), x + hw, y);
      break;
    case 2:
      if (c.color1 > 0) p.draw(inks.half(c.color1), x, y);
      if (c.color2 > 0) p.draw(inks.half(c.color2), x + hw, y + hh);
      break;
    default:
      break;
  }
}

}  // namespace

void drawSymbols(platform::Surface& dc, int cols, int rows, int cellW, int cellH, int mode,
                 double size) {
  const EngineMemory& m = memory();
  const int ox = m.originX, oy = m.originY;
  const int hw = static_cast<int>(cellW * 0.5), hh = static_cast<int>(cellH * 0.5);
  SymbolPainter painter(dc);
  SymbolInks inks(mode, size, painter.stride());
  // Cells outside the grid are empty: they are left out.
  const int firstCol = std::max(0, -ox), lastCol = std::min(cols, GridSide - ox) - 1;
  const int firstRow = std::max(0, -oy), lastRow = std::min(rows, GridSide - oy) - 1;
  int inked = 0;
  for (int j = firstRow; j <= lastRow && firstCol <= lastCol; ++j) {
    const uint8_t* cell =
        m.grid + std::size_t(ox + firstCol) * ColumnBytes + std::size_t(oy + j) * CellBytes;
    for (int i = firstCol; i <= lastCol; ++i, cell += ColumnBytes) {
      const CellFields c{int8_t(cell[0]), int8_t(cell[1]), int8_t(cell[2])};
      if (c.used()) paintCellSymbols(painter, inks, c, i * cellW + 2, j * cellH + 2, hw, hh);
    }
    // Rows the next cells' characters will not reach are finished: the
    // column inks over them go on while they are in cache, not in another
    // pass over the whole view.
    dc.markChanged(painter.takeReached());
    const int finished = (j + 1) * cellH + 2 + painter.highest();
    dc.inkRows(inked, finished);
    inked = std::max(inked, finished);
  }
  dc.markChanged(painter.takeReached());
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
