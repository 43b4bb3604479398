/*
 * Moves design content between the grid, the document's stitch collections and the area buffer.
 * captureArea reads cells and stitches into a block whose coordinates are relative to the area's
 * top-left corner, and CopyArea stores that block in the editor's buffer. pasteBlock does the
 * reverse: it shifts everything by (x0, y0), drops threads past the palette's end and stamps cells
 * through stampCell. PasteArea picks (x0, y0) so the block's hotspot lands on the clicked cell.
 */
#include "area_copy_paste.h"

#include <cmath>

#include "document.h"
#include "editor.h"
#include "grid.h"
#include "grid_events.h"
#include "palette.h"

namespace wz::editor {

namespace {

bool insideDesign(int x, int y) {
  return x >= 0 && y >= 0 && x < design::grid().width() && y < design::grid().height();
}

bool inside(const GridArea& a, float x, float y) {
  return a.L <= x && x <= a.R && a.T <= y && y <= a.B;
}

// Keeps only the low byte of the grid value, so 300 would become 44.
uint8_t byteOf(int16_t v) { return static_cast<uint8_t>(v); }

void captureCells(AreaBlock& block, const GridArea& area) {
  for (int i = 0; i < block.h; ++i)
    for (int j = 0; j < block.w; ++j) {
      const int x = area.L + j, y = area.T + i;
      // Skipped cells keep the empty value from AreaBlock::empty, so a selection hanging past the
      // design's edge pastes as transparent there.
      if (!insideDesign(x, y)) continue;
      const design::Cell c = design::grid().cell(x, y);
      block.at(i, j) = {byteOf(c.Color1), byteOf(c.Color2), byteOf(c.Direction)};
    }
}

void captureStitches(AreaBlock& block, const Document& doc, const GridArea& a) {
  for (const Knot& k : doc.DesignFrenchKnots)
    if (inside(a, k.X, k.Y))
      block.BufferKnots.Add({}, k.X - float(a.L), k.Y - float(a.T), k.ColorIndex, k.IsBead);
  for (const BackStitch& s : doc.DesignBackStitches)
    if (inside(a, s.x1, s.y1) && inside(a, s.x2, s.y2))
      block.BufferBackStitches.Add({}, s.x1 - float(a.L), s.y1 - float(a.T), s.x2 - float(a.L),
                                   s.y2 - float(a.T), s.ColorIndex);
}

// One buffer cell onto design cell (x, y) by the paste rules.
void stampCell(const AreaCell& c, int x, int y) {
  if (c.Color1 != 0 && c.Direction == 0) design::grid().setFull(x, y, c.Color1);
  // A half stitch onto a full cell first moves the target's colour into Color2, then sets the
  // diagonal and Color1. The target must be read before these writes.
  if (c.Color1 != 0 && c.Direction != 0) {
    const design::Cell target = design::grid().cell(x, y);
    if (target.Direction == 0) design::grid().setColor2(x, y, target.Color1);
    design::grid().setDirection(x, y, c.Direction);
    design::grid().setColor1(x, y, c.Color1);
  }
  // Runs after the branches above, so a cell with both halves overwrites the target's second half.
  // A cell with only Color2 keeps the target's Color1.
  if (c.Color2 != 0) {
    design::grid().setColor2(x, y, c.Color2);
    design::grid().setDirection(x, y, c.Direction);
  }
}

}  // namespace

GridArea selectedArea(const Editor& editor) {
  const AreaSelection& s = editor.selection;
  const int col = editor.view.ScrollCol, row = editor.view.ScrollRow;
  // Drag coordinates are view cells; adding the scroll position turns them into design grid lines,
  // with R and B exclusive.
  return {s.DragX1 + col, s.DragY1 + row, s.DragX2 + col, s.DragY2 + row};
}

AreaBlock captureArea(const Document& doc, const GridArea& area) {
  // If R < L, the negative size is clamped to 0 by AreaBlock::empty.
  AreaBlock block = AreaBlock::empty(area.R - area.L, area.B - area.T);
  captureCells(block, area);
  captureStitches(block, doc, area);
  return block;
}

void CopyArea(Editor& editor) {
  editor.area.replace(captureArea(editor.doc, selectedArea(editor)));
  editor.tools.bSomething_To_Paste = true;
  editor.view.GhostStale = true;
}

void eraseArea(Document& doc, const GridArea& a, EraseParts parts) {
  const auto v = [](int n) { return static_cast<int16_t>(n); };
  if (parts != EraseParts::Knots)
    doc.DesignBackStitches.DeleteFromArea(v(a.L), v(a.T), v(a.R), v(a.B));
  if (parts != EraseParts::BackStitches)
    doc.DesignFrenchKnots.DeleteFromArea(v(a.L), v(a.T), v(a.R), v(a.B));
  // The grid call takes inclusive cell bounds, hence R − 1 and B − 1. The size check keeps an
  // empty area from clearing a cell.
  if (parts == EraseParts::All && a.R > a.L && a.B > a.T)
    design::grid().block(a.L, a.R - 1, a.T, a.B - 1, 0, true);
  doc.collectionsReplaced();
}

// The palette may have shrunk since the copy (an Undo back past an added
// thread, a palette loaded): what is in a thread it no longer holds is not
// pasted, so that no cell, line or mark names a thread past its end.
void pasteBlock(Document& doc, const AreaBlock& block, int x0, int y0) {
  const design::GridBurst burst;
  const int threads = design::palette().count();
  for (int i = 0; i < block.h; ++i)
    for (int j = 0; j < block.w; ++j) {
      AreaCell c = block.at(i, j);
      // Zeroing a half that is out of range still lets the other half stamp; a cell left all-zero
      // is skipped.
      if (c.Color1 > threads) c.Color1 = 0;
      if (c.Color2 > threads) c.Color2 = 0;
      if (!c.isEmpty() && insideDesign(x0 + j, y0 + i)) stampCell(c, x0 + j, y0 + i);
    }
  const float dx = float(x0), dy = float(y0);
  for (const Knot& k : block.BufferKnots)
    if (k.ColorIndex <= threads)
      doc.DesignFrenchKnots.Add({}, k.X + dx, k.Y + dy, k.ColorIndex, k.IsBead);
  for (const BackStitch& s : block.BufferBackStitches)
    if (s.ColorIndex <= threads)
      doc.DesignBackStitches.Add({}, s.x1 + dx, s.y1 + dy, s.x2 + dx, s.y2 + dy, s.ColorIndex);
  if (block.BufferKnots.count() > 0 || block.BufferBackStitches.count() > 0)
    doc.collectionsReplaced();
}

void PasteArea(Editor& editor, int column, int row) {
  const AreaBlock& block = editor.area.content();
  // For a 5 × 4 block the hotspot is (2, 2), since 2.5 rounds to even, so x0 is the design column
  // minus 2.
  const Hotspot hot = pasteHotspot(block.w, block.h);
  pasteBlock(editor.doc, block, editor.designColumn(column) - hot.x, editor.designRow(row) - hot.y);
}

}  // namespace wz::editor
