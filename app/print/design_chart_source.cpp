/*
 * Answers a chart page's questions from the engine's grid and palette, and passes stitch drawing
 * on to the backstitch and knot collections it holds by reference. Those collections must outlive
 * the source. Every lookup is bounds-checked before the engine is asked, so cells off the grid and
 * entries outside 1..99 come back as zero values.
 */
#include "design_chart_source.h"

#include "grid.h"
#include "palette.h"

namespace wz::print {

namespace {
constexpr int PaletteEntries = 100;  // the engine keeps entries 0..99
// Entry 0 is excluded along with 100 and above, so it reads the same as an out-of-range entry.
bool inPalette(int entry) { return entry > 0 && entry < PaletteEntries; }
}  // namespace

StitchCellData DesignChartSource::cell(int x, int y) const {
  // Coordinates outside 0..GridLast give a default cell: both colours 0 and direction 0.
  if (x < 0 || y < 0 || x > design::GridLast || y > design::GridLast) return {};
  const design::Cell c = design::grid().cell(x, y);
  return {c.Color1, c.Color2, c.Direction};
}

int32_t DesignChartSource::colour(int entry) const {
  return inPalette(entry) ? design::palette().colour(entry) : 0;
}

int32_t DesignChartSource::symbolColour(int entry) const {
  return inPalette(entry) ? design::palette().symbolColour(entry) : 0;
}

int DesignChartSource::symbol(int entry) const {
  return inPalette(entry) ? design::palette().symbol(entry) : 0;
}

int DesignChartSource::strands(int entry) const {
  return inPalette(entry) ? design::palette().strands(entry) : 0;
}

void DesignChartSource::drawBackstitches(PrintCanvas& canvas, int16_t left, int16_t top,
                                         double topOffset, double leftOffset, double lineWidth,
                                         double grid) const {
  // The arguments go through unchanged; only the engine's thread look is added, and knots do the
  // same below.
  m_back.DrawOntoVSPrinter(canvas, design::threadLook(), left, top, topOffset, leftOffset,
                           lineWidth, grid);
}

void DesignChartSource::drawKnots(PrintCanvas& canvas, int16_t left, int16_t top, double topOffset,
                                  double leftOffset, double lineWidth, double grid,
                                  bool beadsInColour) const {
  m_knots.DrawOntoVSPrinter(canvas, design::threadLook(), left, top, topOffset, leftOffset,
                            lineWidth, grid, beadsInColour);
}

}  // namespace wz::print
