#include "grid_lines.h"

#include <algorithm>
#include <cmath>

#include "platform/surface.h"

namespace wz {

namespace {

int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Line n of a run of `count` cells: at the cell's first pixel, except the
// line after the design's last cell, which would fall just outside the view
// and so takes the last cell's last pixel.
int linePixel(int n, int count, bool designEndsHere, int zoom) {
  return n == count && designEndsHere ? n * zoom - 1 : n * zoom;
}

// Lines `first` to `last` of one direction, drawn with `shift` taken off.
void lines(platform::Surface& s, const GridGeometry& g, bool vertical, int first, int last,
           QPoint shift) {
  const int count = vertical ? g.cols : g.rows;
  const int scroll = vertical ? g.scrollCol : g.scrollRow;
  const bool ends = scroll + count == (vertical ? g.boundsX : g.boundsY);
  const int centre = roundHalfEven((vertical ? g.boundsX : g.boundsY) / 2.0 - scroll);
  const int span = (vertical ? g.rows : g.cols) * g.zoom;
  const platform::Pen grid{g.gridColour, 1, false}, tenth{platform::Black, 1, false},
      centreLine{platform::Red, 1, true};
  for (int i = first; i <= last; ++i) {
    const int at = linePixel(i, count, ends, g.zoom);
    const QPoint from = (vertical ? QPoint(at, 0) : QPoint(0, at)) - shift;
    const QPoint to = (vertical ? QPoint(at, span) : QPoint(span, at)) - shift;
    s.line(from, to, grid);
    if ((i + scroll) % 10 == 0) s.line(from, to, tenth);
    if (i == centre && g.centreLines) s.line(from, to, centreLine);
  }
}

}  // namespace

void drawGridLines(platform::Surface& view, const GridGeometry& g) {
  lines(view, g, true, 0, g.cols, {});
  lines(view, g, false, 0, g.rows, {});
}

// Drawn whole onto a picture of the cell alone, so that a dashed line keeps
// the dashes of the full redraw.
void drawCellGridLines(platform::Surface& view, const GridGeometry& g, int column, int row) {
  const QPoint corner(column * g.zoom, row * g.zoom);
  const platform::Stamp cell = platform::recordStamp(g.zoom, g.zoom, {}, [&](platform::Surface& s) {
    lines(s, g, true, column, std::min(column + 1, g.cols), corner);
    lines(s, g, false, row, std::min(row + 1, g.rows), corner);
  });
  view.stamp(cell, corner);
}

}  // namespace wz
