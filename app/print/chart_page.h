// One chart page: the cells of its part of the print area in one of the five
// print styles, grid lines, backstitches, knots and beads, centre markers and
// the key strip. What lies outside the page's part of the chart (and its
// rim) is left out of the recording.
#pragma once

#include <QImage>
#include <vector>

#include "chart_layout.h"
#include "key_tables.h"

namespace wz::print {

struct StitchCellData {
  int color1 = 0;
  int color2 = 0;
  int direction = 0;  // 0 full stitch, 1 split by the falling diagonal, 2 by the rising one
};

// What a chart page reads of the design.
class ChartSource {
 public:
  virtual ~ChartSource() = default;
  virtual StitchCellData cell(int x, int y) const = 0;
  virtual int32_t colour(int entry) const = 0;
  virtual int32_t symbolColour(int entry) const = 0;
  virtual int symbol(int entry) const = 0;  // character code in the symbol font
  virtual int strands(int entry) const = 0;
  // The stitch collections, drawn with their top-left grid point at
  // (left, top) placed at (leftOffset, topOffset) on the page.
  virtual void drawBackstitches(PrintCanvas& canvas, int16_t left, int16_t top, double topOffset,
                                double leftOffset, double lineWidth, double grid) const = 0;
  virtual void drawKnots(PrintCanvas& canvas, int16_t left, int16_t top, double topOffset,
                         double leftOffset, double lineWidth, double grid,
                         bool beadsInColour) const = 0;
};

// The print area in cells, all four inclusive.
struct PrintArea {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

struct ChartOptions {
  int style = 1;  // 0 colour blocks .. 4 stitches
  bool full = true, half = true, backstitch = true, knots = true;
  bool grid = true, centre = true, keyOnEachPage = false;
  int32_t gridColour = 0;
  QString symbolFont;
  QImage cloth;                // one tile covers 8 x 8 cells (style 4)
  std::vector<KeyEntry> used;  // for the key strip: threads of the design
};

// Draws `page` on the current page of `doc`.
void drawChartPage(PrintDocument& doc, const ChartSource& source, const PrintArea& area,
                   const ChartPage& page, const ChartSizes& sizes, const ChartOptions& options);

}  // namespace wz::print
