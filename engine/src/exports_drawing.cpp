// Exported renderers and drawing primitives: thin shims from the pointer
// convention to the core. Each call wraps the caller's surface for its
// duration only.
#include "primitives.h"
#include "renderers.h"
#include "wze32/wze32.h"

using namespace wz::engine;
using platform::Drawing;

namespace {

// Takes a left, top, width and height, not two corners.
QRect cellRect(int16_t* left, int16_t* top, int16_t* width, int16_t* height) {
  return QRect(*left, *top, *width, *height);
}

}  // namespace

void DrawBlocks(int32_t* dc, int16_t* cols, int16_t* rows, int16_t* cellWidth, int16_t* cellHeight,
                int16_t* colourMode, int16_t* /*fillMode*/) {
  // Each wrapper lives only for this call. When the caller's dc cannot be wrapped, the call draws
  // nothing.
  Drawing d(*dc);
  if (!d) return;
  // Runs on the view size before drawBlocks is handed the same cols and rows.
  clampViewToDesign(*cols, *rows);
  drawBlocks(*d, *cols, *rows, *cellWidth, *cellHeight, *colourMode);
}

void DrawBlock(int32_t* dc, int16_t* x, int16_t* y, int16_t* left, int16_t* top, int16_t* width,
               int16_t* height, int16_t* colourMode) {
  if (Drawing d(*dc); d) drawBlock(*d, *x, *y, cellRect(left, top, width, height), *colourMode);
}

void DrawSymbols(int32_t* dc, int16_t* cols, int16_t* rows, int16_t* cellWidth, int16_t* cellHeight,
                 int16_t* colourMode, double* size) {
  Drawing d(*dc);
  if (!d) return;
  clampViewToDesign(*cols, *rows);
  drawSymbols(*d, *cols, *rows, *cellWidth, *cellHeight, *colourMode, *size);
}

void DrawSymbol(int32_t* dc, int16_t* x, int16_t* y, int16_t* left, int16_t* top, int16_t* width,
                int16_t* height, int16_t* colourMode, int16_t* clear, double* size) {
  // Only a clear value of exactly 1 counts as true.
  if (Drawing d(*dc); d)
    drawSymbol(*d, *x, *y, cellRect(left, top, width, height), *colourMode, *clear == 1, *size);
}

void DrawStitches(int32_t* dc, int32_t* textureDc, int16_t* cols, int16_t* rows,
                  int16_t* cellSize) {
  // Both surfaces must wrap; if either fails, the call draws nothing.
  Drawing d(*dc), texture(*textureDc);
  if (d && texture) drawStitches(*d, *texture, *cols, *rows, *cellSize);
}

void DrawStitch(int32_t* dc, int32_t* textureDc, int16_t* viewCol, int16_t* viewRow,
                int16_t* cellSize) {
  Drawing d(*dc), texture(*textureDc);
  if (d && texture) drawStitch(*d, *texture, *viewCol, *viewRow, *cellSize);
}

void Render(int32_t* dc) {
  if (Drawing d(*dc); d) renderMiniature(*d);
}

void DoLine(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2, int16_t* colour) {
  drawLine(*x1, *y1, *x2, *y2, *colour);
}

// Takes plain values in the shape of a line-walk callback. Only the low 16 bits of data become the
// colour.
void LineDDAProc(int32_t x, int32_t y, int32_t data) { linePoint(x, y, data); }

void Fill_Cht_Blk(int16_t* x1, int16_t* x2, int16_t* y1, int16_t* y2, int16_t* colour,
                  int16_t* filled) {
  // Any nonzero filled value gives a solid block. AddCircle below fills only when filled is
  // exactly 1.
  fillChartBlock(*x1, *x2, *y1, *y2, *colour, *filled != 0);
}

void AddCircle(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2, int16_t* colour,
               int16_t* filled) {
  addCircle(*x1, *y1, *x2, *y2, *colour, *filled == 1);
}

// Pair with FludFillEnd on the same dc. This call marks cells whose colours match the clicked
// cell; FludFillEnd floods from that cell and writes the colour into every cell it reaches.
void FludFillPrepare(int32_t* dc, int16_t* x, int16_t* y, int16_t* columns, int16_t* rows,
                     int16_t* /*spare*/) {
  if (Drawing d(*dc); d) floodFillPrepare(*d, *x, *y, *columns, *rows);
}

void FludFillEnd(int32_t* dc, int16_t* x, int16_t* y, int16_t* columns, int16_t* rows,
                 int16_t* colour) {
  if (Drawing d(*dc); d) floodFillEnd(*d, *x, *y, *columns, *rows, *colour);
}

// The coordinates pass through in x1, x2, y1, y2 order, not as two points.
void Translate(int16_t* x1, int16_t* x2, int16_t* y1, int16_t* y2, int16_t* dx, int16_t* dy) {
  translate(*x1, *x2, *y1, *y2, *dx, *dy);
}
