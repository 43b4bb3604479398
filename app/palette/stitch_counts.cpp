/*
 * Counts stitches per thread in a counting area. Full and half cell counts come from the design's
 * cell counter, and the knot and backstitch collections count over the same bounds. The counts are
 * reset first, so nothing from an earlier call remains.
 */
#include "stitch_counts.h"

#include <algorithm>

#include "cell_counts.h"
#include "document.h"
#include "grid.h"

namespace wz::palette {

namespace {

void countCells(StitchCounts& counts, const CountArea& a) {
  const design::CellCounts c = design::countCells(a.AreaLeft, a.AreaTop, a.AreaRight, a.AreaBottom);
  counts.FullCounts = c.full;
  counts.HalfCounts = c.half;
}

}  // namespace

void CountStitches(StitchCounts& counts, CountArea& area, editor::Document& doc, bool wholeDesign) {
  counts = {};
  if (wholeDesign) {
    area.AreaLeft = 0;
    // With wholeDesign, the right and bottom bounds are set to the grid's width and height.
    area.AreaRight = static_cast<int16_t>(design::grid().width());
    area.AreaTop = 0;
    area.AreaBottom = static_cast<int16_t>(design::grid().height());
  }
  countCells(counts, area);
  doc.DesignFrenchKnots.CountUp(area.AreaLeft, area.AreaRight, area.AreaTop, area.AreaBottom);
  doc.DesignBackStitches.CountUp(doc.HolesPerInch, area.AreaLeft, area.AreaRight, area.AreaTop,
                                 area.AreaBottom);
}

}  // namespace wz::palette
