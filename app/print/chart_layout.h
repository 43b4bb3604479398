// The arithmetic of a printed chart: how many cells a page holds, how the
// area is cut into pages, where the centre lines fall, the cross-references
// in the headers, the thread estimate and the key's size line. Pure
// functions of their arguments; positions and sizes in twips.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "print_document.h"

namespace wz::print {

// The strip left of the grid that the key on each page takes.
constexpr int32_t KeyStripWidth = 1500;

struct ChartSizes {
  int32_t pLeftMargin = 0;      // left edge of the grid
  int32_t pLeftMarginChar = 0;  // left edge for symbol text
  int32_t pTopMargin = 0;       // top edge of the grid
  int32_t pTopMarginChar = 0;   // top edge for symbol text
  int32_t pXBoxes = 0;          // a page holds pXBoxes + 1 cells across
  int32_t pYBoxes = 0;          // and pYBoxes + 1 down
  int32_t pCharWidth = 0;       // the side of a cell
  int32_t pFontSize = 0;        // points, for the symbols
};

// The layout of a chart page at `spi` squares per inch; nothing when the page
// cannot hold a single cell (or spi is not a size a cell can have).
std::optional<ChartSizes> get_sizes(const PageGeometry& page, int spi, bool keyOnEachPage);

// One chart page: its place among the pages and the cells it shows, as
// offsets from the area's top-left cell (X to X + mx across, Y to Y + my down).
struct ChartPage {
  int number = 0;  // from 1
  int column = 0, row = 0;
  int X = 0, Y = 0;
  int mx = 0, my = 0;
};

struct Pagination {
  int across = 0;                // page columns
  int down = 0;                  // pages in each column
  std::vector<ChartPage> pages;  // column by column, top to bottom
};

// An area of `width` × `height` cells; no pages when either is below 1.
Pagination paginate(int width, int height, const ChartSizes& sizes);

// The header naming the pages that continue the chart to the left and above:
// "< [pN]" on the left, "[pM] ^" on the right, either part empty on the first
// column or row.
PageText pageHeader(const ChartPage& page, int pagesDown);

// The grid line of the centre of the cells first..last: first + round(n / 2)
// with n cells and halves to even, the rule of the design view.
int centreLine(int first, int last);

// Inches of thread for one palette entry: every stitch and knot takes 1.2
// stitch widths a strand, backstitches their length.
double threadEstimate(int full, int half, int knots, double backstitchInches, int strands,
                      double holesPerInch);

// "Chart size : W x H stitches, measuring w x h inches (… cm.) at hpi
// stitches per inch."
QString chartSizeLine(int width, int height, double holesPerInch);

}  // namespace wz::print
