// Copying a selected area of the design into the area buffer, erasing it,
// and stamping the buffer back into the design.
#pragma once

#include "area_buffer.h"
#include "area_shapes.h"

namespace wz::design {
class Document;
}

namespace wz::editor {

class Editor;
using design::Document;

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
