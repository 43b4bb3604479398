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

// What a whole view draws for each of the 256 values a cell's colour may
// hold, worked out at its first use: a view repeats a few threads thousands
// of times, and looking each up again per cell cost more than drawing it.
class SymbolInks {
 public:
  SymbolInks(int mode, double size) : m_mode(mode), m_full(int(size)), m_half(int(size * 0.5)) {}

  struct Ink {
    const platform::detail::Glyph* full = nullptr;  // nullptr: draws nothing
    const platform::detail::Glyph* half = nullptr;
    QRgb colour = 0;
  };
  const Ink& operator[](int8_t index) {
    const auto k = static_cast<uint8_t>(index);
    if (!m_known[k]) {
      const auto code = static_cast<unsigned char>(symbol(index) & 0xFF);
      m_inks[k] = {platform::Blitter::glyph({SymbolFontFace, m_full}, code),
                   platform::Blitter::glyph({SymbolFontFace, m_half}, code),
                   platform::toQRgb(symbolInk(index, m_mode))};
      m_known[k] = true;
    }
    return m_inks[k];
  }

 private:
  int m_mode, m_full, m_half;
  bool m_known[256] = {};
  Ink m_inks[256];
};

void blit(platform::Blitter& b, QPoint at, const platform::detail::Glyph* glyph, QRgb ink) {
  if (glyph) b.character(at, *glyph, ink);
}

// As drawCellSymbols, from the view's table.
void blitCellSymbols(platform::Blitter& b, SymbolInks& inks, const CellFields& c, int x, int y,
                     int hw, int hh) {
  switch (c.direction) {
    case 0: {
      const SymbolInks::Ink& k = inks[c.color1];
      blit(b, {x, y}, k.full, k.colour);
      break;
    }
    case 1:
      if (c.color1 > 0) blit(b, {x, y + hh}, inks[c.color1].half, inks[c.color1].colour);
      if (c.color2 > 0) blit(b, {x + hw, y}, inks[c.color2].half, inks[c.color2].colour);
      break;
    case 2:
      if (c.color1 > 0) blit(b, {x, y}, inks[c.color1].half, inks[c.color1].colour);
      if (c.color2 > 0) blit(b, {x + hw, y + hh}, inks[c.color2].half, inks[c.color2].colour);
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
  SymbolInks inks(mode, size);
  platform::Blitter blitter(dc);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      const CellFields c = readCell(m, ox + i, oy + j);
      if (c.used()) blitCellSymbols(blitter, inks, c, i * cellW + 2, j * cellH + 2, hw, hh);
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
