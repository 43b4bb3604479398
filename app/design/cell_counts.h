// Stitches per thread in the cells of an area: what the printed key and the
// sort by usage count.
#pragma once

#include <array>
#include <cstdint>

#include "palette.h"

namespace wz::design {

struct CellCounts {
  std::array<int32_t, PaletteRecords> full{};
  std::array<int32_t, PaletteRecords> half{};  // each stitched half counts one
};

// Cells left..right by top..bottom, all inclusive and cut to the grid. A
// colour outside the palette's threads (a damaged file) is not counted.
CellCounts countCells(int left, int top, int right, int bottom);

}  // namespace wz::design
