#include "cell_counts.h"

#include <algorithm>

#include "design_engine.h"

namespace wz::design {

namespace {
// The engine's store runs one cell past the grid's last; a design's extent
// may reach it.
constexpr int LastCell = 999;
}  // namespace

CellCounts countCells(int left, int top, int right, int bottom) {
  CellCounts counts;
  const int last = palette().lastThread();
  const auto add = [last](std::array<int32_t, PaletteRecords>& to, int colour) {
    if (colour > 0 && colour <= last) ++to[static_cast<std::size_t>(colour)];
  };
  const int lastX = std::min(right, LastCell), lastY = std::min(bottom, LastCell);
  for (int x = std::max(left, 0); x <= lastX; ++x) {
    for (int y = std::max(top, 0); y <= lastY; ++y) {
      const eng::Cell c = eng::cell(x, y);
      if (c.Direction == 0) {
        add(counts.full, c.Color1);
      } else {
        add(counts.half, c.Color1);
        add(counts.half, c.Color2);
      }
    }
  }
  return counts;
}

}  // namespace wz::design
