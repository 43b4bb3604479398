/*
 * Finds the inclusive rectangle of the design that has content. It starts from the cells with a
 * colour, widens the rectangle with the knots' and backstitches' bounds, clamps it to the grid and
 * widens a single-cell span. An empty design keeps the DesignExtent start values, so empty()
 * reports it.
 */
#include "design_extent.h"

#include <algorithm>

#include "back_stitches.h"
#include "french_knots.h"
#include "grid.h"

namespace wz {

namespace {

bool used(int x, int y) {
  const design::Cell c = design::grid().cell(x, y);
  // A cell counts as used when the sum of its two colour indexes is above zero.
  return c.Color1 + c.Color2 > 0;
}

void widenByCells(DesignExtent& e) {
  const int columns = design::grid().width(), rows = design::grid().height();
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (!used(x, y)) continue;
      // The int16_t template argument makes std::min and std::max compare both values as int16_t.
      e.left = std::min<int16_t>(e.left, x);
      e.right = std::max<int16_t>(e.right, x);
      e.top = std::min<int16_t>(e.top, y);
      e.bottom = std::max<int16_t>(e.bottom, y);
    }
  }
}

}  // namespace

DesignExtent designExtent(const FrenchKnots& knots, const BackStitches& lines) {
  DesignExtent e;
  widenByCells(e);
  // The knots and then the backstitches get the same four fields, so their bounds can add to what
  // the cells gave.
  knots.GetBounds(e.left, e.top, e.right, e.bottom);
  lines.GetBounds(e.left, e.top, e.right, e.bottom);
  // Clamped to the grid on every side. An empty extent stays empty, because its right edge of -1
  // is still less than its left edge.
  e.left = std::max<int16_t>(e.left, 0);
  e.top = std::max<int16_t>(e.top, 0);
  e.right = std::min<int16_t>(e.right, design::grid().width() - 1);
  e.bottom = std::min<int16_t>(e.bottom, design::grid().height() - 1);
  // A span of one cell becomes three. For example, left 5 and right 5 give right 7.
  if (e.right == e.left) e.right = e.left + 2;
  if (e.bottom == e.top) e.bottom = e.top + 2;
  return e;
}

}  // namespace wz
