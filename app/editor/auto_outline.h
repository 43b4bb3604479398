// The automatic outline: the backstitches that surround a connected patch of
// stitches, worked out from the cells the design view shows. Pure logic: the
// caller reads the grid for it and adds the returned lines as backstitches.
#pragma once

#include <vector>

#include "cell_halves.h"

namespace wz::editor {

// The view's first design cell, the number of cells it shows, and the design
// size. The outline does not stop at the design size: like the view's own
// reading it looks one column and row past the view, up to the grid's last cell.
struct OutlineWindow {
  int ScrollCol, ScrollRow, ViewCols, ViewRows;
  int BoundsX, BoundsY;
};

// A straight line between two points in design grid-line coordinates: whole
// numbers lie on grid lines, so cell (c, r) spans c..c + 1 across, r..r + 1 down.
struct OutlineEdge {
  float x1, y1, x2, y2;
  bool operator==(const OutlineEdge&) const = default;
};

// The backstitches that surround the patch holding design cell (x0, y0), in
// the order they are to be added. Button 1 outlines the patch of the clicked
// cell's thread (its Color1), drawing the border against other threads and the
// diagonal where a split cell's halves differ; button 2 outlines the patch of
// all stitched cells. Only the cells of the view and one column and row beyond
// it take part; where the patch runs on past them, no edge is drawn along
// their border (the cells next to it, one further on each side, are read to
// tell). Returns nothing when the clicked cell has no Color1, or lies outside
// that area or the grid. Reads no cell outside 0..998 on either axis.
std::vector<OutlineEdge> AutoOutline(const CellReader& cells, const OutlineWindow& window, int x0,
                                     int y0, int button);

}  // namespace wz::editor
