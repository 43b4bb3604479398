/*
 * Wraps each engine call so callers pass plain ints. The engine gets the addresses of 16- or
 * 32-bit temporaries, or of named locals where it writes back or takes one value twice. Reads and
 * edits of cells, bounds, palette and the undo copy map one to one onto engine calls. render and
 * renderCell choose the engine's block, symbol and stitch drawers by view style.
 */
#include "design_engine.h"

#include "engine.h"
#include "engine_values.h"
#include "platform/surface.h"

namespace wz::eng {

Cell cell(int x, int y) {
  Cell c;
  // GetAll writes the three values back through the addresses of the Cell's own fields.
  GetAll(v16(x), v16(y), &c.Color1, &c.Color2, &c.Direction);
  return c;
}

void readColumn(int x, char* cells) { GetColumn(v16(x), cells); }
void writeColumn(int x, const char* cells) { SetColumn(v16(x), cells); }

void setFull(int x, int y, int colour) { SetFull(v16(x), v16(y), v16(colour)); }
void setColor1(int x, int y, int colour) { SetColor1(v16(x), v16(y), v16(colour)); }
void setColor2(int x, int y, int colour) { SetColor2(v16(x), v16(y), v16(colour)); }
void setDirection(int x, int y, int direction) { SetDirect(v16(x), v16(y), v16(direction)); }
bool isUsed(int x, int y) { return GetUsed(v16(x), v16(y)) != 0; }

int boundsX() { return GetBoundsX(); }
int boundsY() { return GetBoundsY(); }
void setBounds(int x, int y) { SetBounds(v16(x), v16(y)); }
void setOrigin(int x, int y) { SetOrigin(v16(x), v16(y)); }

int maxPal() { return GetMaxPal(); }
int32_t palColor(int index) { return GetPalColor(v16(index)); }
void setPalColor(int index, int32_t colour) { SetPalColor(v16(index), v32(colour)); }

void copyToBuffer() { Copy_To_Buffer(); }
void restoreBuffer() { Restore(); }

void render(const RenderArea& a, ViewStyle style) {
  // Named copies, since the engine takes every value by address; zoom is passed for both the cell
  // width and the cell height.
  int32_t dc = a.surface, cloth = a.clothSurface;
  int16_t cols = static_cast<int16_t>(a.cols), rows = static_cast<int16_t>(a.rows),
          zoom = static_cast<int16_t>(a.cellPixels), fill = 0;
  double size = a.symbolPoints;
  switch (style) {
    case ViewStyle::ColourBlocks:
      DrawBlocks(&dc, &cols, &rows, &zoom, &zoom, v16(0), &fill);
      break;
    case ViewStyle::SymbolsOnColour:
      DrawBlocks(&dc, &cols, &rows, &zoom, &zoom, v16(1), &fill);
      DrawSymbols(&dc, &cols, &rows, &zoom, &zoom, v16(0), &size);
      break;
    case ViewStyle::BlackSymbols:
    case ViewStyle::ColourSymbols:
      // Only these two symbol styles clear to white, and only when the surface opens for drawing;
      // the flag picks colour symbols over black ones.
      if (platform::Drawing d(dc); d) d->image().fill(Qt::white);
      DrawSymbols(&dc, &cols, &rows, &zoom, &zoom, v16(style == ViewStyle::ColourSymbols ? 1 : 0),
                  &size);
      break;
    case ViewStyle::Stitched:
      DrawStitches(&dc, &cloth, &cols, &rows, &zoom);
      break;
  }
}

void renderCell(const RenderArea& a, ViewStyle style, int x, int y, int column, int row) {
  int32_t dc = a.surface, cloth = a.clothSurface;
  int16_t cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y);
  // The cell's pixel corner in the view: column 3 with 8-pixel cells gives left 24.
  int16_t left = static_cast<int16_t>(column * a.cellPixels),
          top = static_cast<int16_t>(row * a.cellPixels), side = static_cast<int16_t>(a.cellPixels);
  double size = a.symbolPoints;
  if (style == ViewStyle::ColourBlocks || style == ViewStyle::SymbolsOnColour)
    DrawBlock(&dc, &cx, &cy, &left, &top, &side, &side,
              v16(style == ViewStyle::SymbolsOnColour ? 1 : 0));
  if (style == ViewStyle::Stitched) {
    // The stitched view draws by view column and row, not by design cell, and needs nothing
    // further.
    DrawStitch(&dc, &cloth, v16(column), v16(row), &side);
    return;
  }
  // Blocks need no symbol, and an empty design cell gets none in any symbol style.
  if (style == ViewStyle::ColourBlocks || GetUsed(&cx, &cy) == 0) return;
  // Symbols on colour keep the block under the symbol; the others clear it.
  DrawSymbol(&dc, &cx, &cy, &left, &top, &side, &side,
             v16(style == ViewStyle::ColourSymbols ? 1 : 0),
             v16(style == ViewStyle::SymbolsOnColour ? 0 : 1), &size);
}

void doLine(int x1, int y1, int x2, int y2, int colour) {
  DoLine(v16(x1), v16(y1), v16(x2), v16(y2), v16(colour));
}
// Takes both x bounds before both y bounds, unlike doLine and addCircle.
void fillBlock(int x1, int x2, int y1, int y2, int colour, bool filled) {
  Fill_Cht_Blk(v16(x1), v16(x2), v16(y1), v16(y2), v16(colour), v16(filled ? 1 : 0));
}
void translate(int x1, int x2, int y1, int y2, int dx, int dy) {
  Translate(v16(x1), v16(x2), v16(y1), v16(y2), v16(dx), v16(dy));
}
void addCircle(int x1, int y1, int x2, int y2, int colour, bool filled) {
  AddCircle(v16(x1), v16(y1), v16(x2), v16(y2), v16(colour), v16(filled ? 1 : 0));
}

}  // namespace wz::eng
