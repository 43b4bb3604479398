// Replacing one palette colour by another in the cells, backstitches and
// knots of the whole design or of an area. Replacing by the cloth (0)
// removes the stitches of that colour. The caller takes the undo snapshot
// and shows the result; these only change the design.
#pragma once

#include <cstdint>
#include <functional>

namespace wz {

class BackStitches;
class FrenchKnots;

// Which stitches a replacement touches, as the dialog's kind list numbers them.
enum class StitchKinds { All = 0, CellsOnly = 1, BackStitchesOnly = 2, KnotsOnly = 3 };

// An area in design cells, both ends included; the bounds may be fractions
// and are taken to the nearest cell. Knots and backstitches count as inside
// when they lie within the grid lines around those cells (a backstitch with
// both ends there).
struct ReplaceArea {
  float left = 0, right = 0, top = 0, bottom = 0;
};

struct ReplaceTarget {
  BackStitches& lines;
  FrenchKnots& knots;
  // Told each column that is a multiple of 10 once it is done.
  std::function<void(int column)> columnDone = {};
};

void replaceColour(int16_t from, int16_t to, StitchKinds kinds, ReplaceTarget target);
void replaceColourInArea(int16_t from, int16_t to, const ReplaceArea& area, StitchKinds kinds,
                         ReplaceTarget target);

}  // namespace wz
