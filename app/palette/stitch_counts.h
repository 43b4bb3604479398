// Stitches per thread in a counting area, for the sort by usage and the
// printed key; the knot, bead and backstitch figures of the same area go
// into the design's two collections.
#pragma once

#include <array>
#include <cstdint>

#include "palette_entry.h"

namespace wz::design {
class Document;
}

namespace wz::editor {
using design::Document;
}

namespace wz::palette {

// Inclusive cell bounds of the counting area.
struct CountArea {
  int16_t AreaLeft = 0, AreaRight = 0, AreaTop = 0, AreaBottom = 0;
};

struct StitchCounts {
  std::array<int32_t, PaletteRecords> FullCounts{};
  std::array<int32_t, PaletteRecords> HalfCounts{};  // each stitched half counts one
};

// With wholeDesign the area becomes the whole design first. Cells whose
// colour lies outside the palette (damaged files) are not counted.
void CountStitches(StitchCounts& counts, CountArea& area, editor::Document& doc, bool wholeDesign);

}  // namespace wz::palette
