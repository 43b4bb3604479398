// The rectangle of the design that holds stitches, knots or backstitches,
// in inclusive design cells, as printing, centring and the chart's size
// need it.
#pragma once

#include <cstdint>

namespace wz {

class BackStitches;
class FrenchKnots;

struct DesignExtent {
  int16_t left = 32000, top = 32000, right = -1, bottom = -1;
  // A design with nothing in it keeps the start values above.
  bool empty() const { return right < left || bottom < top; }
  int width() const { return empty() ? 0 : right - left + 1; }
  int height() const { return empty() ? 0 : bottom - top + 1; }
};

// Used cells first, then widened by the knots and the backstitches, held to
// the design; a one-cell-wide extent is widened to three.
DesignExtent designExtent(const FrenchKnots& knots, const BackStitches& lines);

}  // namespace wz
