/*
 * Writes a finished conversion into the design. Unless the current palette is kept, the palette is
 * emptied and refilled from the candidates listed in chart.added, in that order. Then each cell
 * becomes a full stitch offset by the margin, and the bounds add the margin on both sides.
 */
#include "converted_design.h"

#include "grid.h"
#include "grid_events.h"
#include "palette.h"

namespace wz {

void writeConvertedChart(const ConvertedChart& chart,
                         const std::vector<ThreadCandidate>& candidates, bool currentPalette) {
  const design::DesignBurst burst;
  if (!currentPalette) {
    design::Palette& palette = design::palette();
    palette.setCount(0);
    // The conversion adds no more threads than a palette holds.
    for (int t : chart.added) {
      // chart.added holds indexes into `candidates`.
      const ThreadCandidate& c = candidates[size_t(t)];
      palette.appendNew(c.number, c.name, c.colour);
    }
  }
  const int m = chart.margin;
  for (int y = 0; y < chart.height; ++y)
    for (int x = 0; x < chart.width; ++x) design::grid().setFull(x + m, y + m, chart.cell(x, y));
  design::grid().setSize(chart.width + 2 * m, chart.height + 2 * m);
}

}  // namespace wz
