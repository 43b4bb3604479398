#include "grid_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

constexpr int DashOn = 18, DashPeriod = 24;  // the surface's dashed line, in pixels

// One pass of a pen along a line: lines on a tenth or the centre get a second
// and third pass over the first.
struct Stroke {
  int at;  // the line's pixel across its direction
  platform::Pen pen;
};

// The strokes of lines `first` to `last` of one direction, in drawing order.
std::vector<Stroke> strokes(const GridGeometry& g, bool vertical, int first, int last) {
  const int count = vertical ? g.cols : g.rows;
  const int scroll = vertical ? g.scrollCol : g.scrollRow;
  const bool ends = scroll + count == (vertical ? g.boundsX : g.boundsY);
  const int centre = roundHalfEven((vertical ? g.boundsX : g.boundsY) / 2.0 - scroll);
  const platform::Pen grid{g.gridColour, 1, false}, tenth{platform::Black, 1, false},
      centreLine{platform::Red, 1, true};
  std::vector<Stroke> out;
  for (int i = first; i <= last; ++i) {
    const int at = linePixel(i, count, ends, g.zoom);
    out.push_back({at, grid});
    if ((i + scroll) % 10 == 0) out.push_back({at, tenth});
    if (i == centre && g.centreLines) out.push_back({at, centreLine});
  }
  return out;
}

// Lines `first` to `last` of one direction, drawn with `shift` taken off.
void lines(platform::Surface& s, const GridGeometry& g, bool vertical, int first, int last,
           QPoint shift) {
  const int span = (vertical ? g.rows : g.cols) * g.zoom;
  for (const Stroke& k : strokes(g, vertical, first, last)) {
    const QPoint from = (vertical ? QPoint(k.at, 0) : QPoint(0, k.at)) - shift;
    const QPoint to = (vertical ? QPoint(k.at, span) : QPoint(span, k.at)) - shift;
    s.line(from, to, k.pen);
  }
}

// The colour each column of a row is left with after all `strokes`, for a
// row where dashes are inked or where they are not.
std::vector<std::pair<int, QRgb>> rowInks(const std::vector<Stroke>& strokes, bool dashInked) {
  std::vector<std::pair<int, QRgb>> inks;
  for (const Stroke& k : strokes) {
    if (k.pen.dashed && !dashInked) continue;
    const QRgb ink = platform::toQRgb(k.pen.colour);
    if (!inks.empty() && inks.back().first == k.at)
      inks.back().second = ink;  // a later pass over the same line
    else
      inks.push_back({k.at, ink});
  }
  return inks;
}

// Every vertical line at once, row by row: the same pixels as drawing them
// one after another down the view (each line from the top, the last point
// left out, dashes counted from the top), without striding down the picture
// once per line.
platform::ColumnInks verticalLines(const platform::Surface& s, const GridGeometry& g) {
  std::vector<Stroke> all = strokes(g, true, 0, g.cols);
  std::erase_if(all, [&s](const Stroke& k) { return k.at < 0 || k.at >= s.width(); });
  return {rowInks(all, true), rowInks(all, false), DashOn, DashPeriod,
          std::min(g.rows * g.zoom, s.height())};
}

}  // namespace

void startGridLines(platform::Surface& view, const GridGeometry& g) {
  view.startColumnInks(verticalLines(view, g));
}

void finishGridLines(platform::Surface& view, const GridGeometry& g) {
  view.finishColumnInks();
  lines(view, g, false, 0, g.rows, {});
}

void drawGridLines(platform::Surface& view, const GridGeometry& g) {
  startGridLines(view, g);
  finishGridLines(view, g);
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
