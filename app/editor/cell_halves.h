// A design cell as the editing logic reads it, apart from the engine.
#pragma once

#include <cstdint>
#include <functional>

namespace wz::editor {

// One design cell. Direction 0 is a full stitch in Color1; 1 splits the cell
// along the falling diagonal (Color1 lower-left, Color2 upper-right); 2 along
// the rising diagonal (Color1 upper-left, Color2 lower-right).
struct CellHalves {
  int16_t Color1 = 0, Color2 = 0, Direction = 0;
};

// Reads design cell (column, row).
using CellReader = std::function<CellHalves(int column, int row)>;

}  // namespace wz::editor
