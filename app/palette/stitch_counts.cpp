#include "stitch_counts.h"

#include <algorithm>

#include "design_engine.h"
#include "document.h"

namespace wz::palette {

namespace {

constexpr int LastCell = 999;

void countCells(StitchCounts& counts, const CountArea& a) {
  const int last = lastThread();
  const auto add = [last](std::array<int32_t, PaletteRecords>& to, int colour) {
    if (colour > 0 && colour <= last) ++to[static_cast<std::size_t>(colour)];
  };
  const int right = std::min<int>(a.AreaRight, LastCell),
            bottom = std::min<int>(a.AreaBottom, LastCell);
  for (int x = std::max<int>(a.AreaLeft, 0); x <= right; ++x) {
    for (int y = std::max<int>(a.AreaTop, 0); y <= bottom; ++y) {
      const eng::Cell c = eng::cell(x, y);
      if (c.Direction == 0) {
        add(counts.FullCounts, c.Color1);
      } else {
        add(counts.HalfCounts, c.Color1);
        add(counts.HalfCounts, c.Color2);
      }
    }
  }
}

}  // namespace

void CountStitches(StitchCounts& counts, CountArea& area, editor::Document& doc, bool wholeDesign) {
  counts = {};
  if (wholeDesign) {
    area.AreaLeft = 0;
    area.AreaRight = static_cast<int16_t>(eng::boundsX());
    area.AreaTop = 0;
    area.AreaBottom = static_cast<int16_t>(eng::boundsY());
  }
  countCells(counts, area);
  doc.DesignFrenchKnots.CountUp(area.AreaLeft, area.AreaRight, area.AreaTop, area.AreaBottom);
  doc.DesignBackStitches.CountUp(doc.HolesPerInch, area.AreaLeft, area.AreaRight, area.AreaTop,
                                 area.AreaBottom);
}

}  // namespace wz::palette
