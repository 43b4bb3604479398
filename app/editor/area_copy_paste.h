// Copying a selected area of the design into the area buffer, erasing it,
// and stamping the buffer back into the design.
#pragma once

#include "area_buffer.h"

namespace wz::editor {

class Editor;
struct Document;

// A rectangle in design grid-line coordinates: cells L..R − 1 across and
// T..B − 1 down; knots and backstitch ends count as inside on its border too.
struct GridArea {
  int L = 0, T = 0, R = 0, B = 0;
  bool operator==(const GridArea&) const = default;
};

// The selection the area menu acts on, in view cells: columns DragX1 to
// DragX2 − 1 and rows DragY1 to DragY2 − 1. bNothingHappened stays true
// while the menu is open and no area command has run.
struct AreaSelection {
  int DragX1 = 0, DragY1 = 0, DragX2 = 0, DragY2 = 0;
  bool bNothingHappened = false;
};

// The selection in design grid lines (the view's scroll position added).
GridArea selectedArea(const Editor& editor);

// The area as a block: its cells (a cell outside the design reads empty),
// the knots and beads inside it and the backstitches with both ends inside,
// all relative to (L, T).
AreaBlock captureArea(const Document& doc, const GridArea& area);

// CopyArea: the selection into the area buffer; there is then something to
// paste and the preview is out of date.
void CopyArea(Editor& editor);

// What an erase takes away inside an area.
enum class EraseParts { All, BackStitches, Knots };
// Removes the parts inside the area: cells emptied, backstitches with both
// ends inside, knots and beads inside. No undo snapshot.
void eraseArea(Document& doc, const GridArea& area, EraseParts parts);

// Where the mouse holds a block while it is placed: the block's cell
// (round(w ÷ 2), round(h ÷ 2)), halves to even.
struct Hotspot {
  int x = 0, y = 0;
};
Hotspot pasteHotspot(int w, int h);

// Stamps the block with its top-left cell at design cell (x0, y0). Cells
// beyond the design are left out; an empty cell leaves its target alone; a
// full stitch replaces the target; a half stitch joins the target, whose
// full stitch becomes the other half. Knots and backstitches go wherever
// they fall (knots snapped to half cells by their collection).
void pasteBlock(Document& doc, const AreaBlock& block, int x0, int y0);

// PasteArea: the area buffer stamped with its hotspot on view cell (column,
// row). No undo snapshot.
void PasteArea(Editor& editor, int column, int row);

}  // namespace wz::editor
