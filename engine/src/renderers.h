// The chart in every view style, drawn onto surfaces in view coordinates:
// view column i, row j shows grid cell (OriginX + i, OriginY + j) at pixel
// (i x cell width, j x cell height).
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace wz::engine {

inline constexpr const char* SymbolFontFace = "Pellinor Software";

// Keeps a view of cols x rows inside the design: clamps both (the caller sees
// the clamped values) and pulls the origin back so the view ends at the
// design's edge.
void clampViewToDesign(int16_t& cols, int16_t& rows);

void drawBlocks(platform::Surface& dc, int cols, int rows, int cellW, int cellH, int mode);
void drawBlock(platform::Surface& dc, int x, int y, const QRect& cell, int mode);
void drawSymbols(platform::Surface& dc, int cols, int rows, int cellW, int cellH, int mode,
                 double size);
void drawSymbol(platform::Surface& dc, int x, int y, const QRect& cell, int mode, bool clear,
                double size);
void drawStitches(platform::Surface& dc, const platform::Surface& texture, int cols, int rows,
                  int cellSize);
void drawStitch(platform::Surface& dc, const platform::Surface& texture, int viewCol, int viewRow,
                int cellSize);
void renderMiniature(platform::Surface& dc);

}  // namespace wz::engine
