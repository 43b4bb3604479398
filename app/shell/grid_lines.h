// The grid lines of the design view: every cell's left and top line in the
// grid colour, every tenth line black, the centre lines dashed red, and the
// lines that close the design at its right and bottom.
#pragma once

#include <QRect>
#include <cstdint>

namespace platform {
class Surface;
}

namespace wz {

struct GridGeometry {
  int zoom = 8;
  int cols = 0, rows = 0;            // view cells
  int scrollCol = 0, scrollRow = 0;  // the design cell at the view's top-left
  int boundsX = 0, boundsY = 0;      // the design's size in cells
  int32_t gridColour = 0;
  bool centreLines = true;
};

// Every line of the view.
void drawGridLines(platform::Surface& view, const GridGeometry& g);

// The same lines in two steps around drawing the picture under them: the
// vertical lines are then inked into the picture's rows as they are written
// where the picture allows it, rather than in a second pass over it.
void startGridLines(platform::Surface& view, const GridGeometry& g);
void finishGridLines(platform::Surface& view, const GridGeometry& g);

// The lines inside view cell (column, row) again, and nothing outside it:
// painting a cell covers its left and top lines (and a closing line in the
// design's last column or row).
void drawCellGridLines(platform::Surface& view, const GridGeometry& g, int column, int row);

}  // namespace wz
