// The flood fill the fill tool runs, on its own so it can be measured.
#pragma once

namespace wz::editor {

class Editor;

// Fills the region of design cell (x, y) with full stitches of the current
// colour: the connected cells of the clicked cell's thread (or the empty
// cells around an empty one), with backstitches as walls, and only cells the
// view shows. Does not redraw.
void FloodFill(Editor& editor, int x, int y);

}  // namespace wz::editor
