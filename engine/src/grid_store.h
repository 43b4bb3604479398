// Cells of the stitch grid, the view origin, the design bounds and the undo
// copy. Coordinates outside 0..999 make writers do nothing and readers
// return 0.
#pragma once

#include <cstdint>

#include "engine_memory.h"

namespace wz::engine {

struct CellFields {
  int8_t color1 = 0;
  int8_t color2 = 0;
  int8_t direction = 0;
  bool used() const { return color1 + color2 > 0; }
};

void clearGrid();
void setOrigin(int16_t x, int16_t y);
void setBounds(int16_t x, int16_t y);

// Inline: every renderer and pass reads cells by the million.
// Passes over a whole view find the memory once and hand it in.
inline CellFields readCell(const EngineMemory& m, int x, int y) {
  if (!validCell(x, y)) return {};
  const uint8_t* c = m.grid + std::size_t(x) * ColumnBytes + std::size_t(y) * CellBytes;
  return {static_cast<int8_t>(c[0]), static_cast<int8_t>(c[1]), static_cast<int8_t>(c[2])};
}
inline CellFields readCell(int x, int y) { return readCell(memory(), x, y); }
void setFull(int x, int y, int16_t colour);
void setColor1(int x, int y, int16_t colour);  // above MaxPal stores 0
void setColor2(int x, int y, int16_t colour);
void setDirection(int x, int y, int16_t direction);

// Column x's ColumnBytes bytes; zeros for a column outside the grid.
void readColumn(int x, char* cells);
// Writes column x only where it differs, so columns that stay empty keep
// their pages unused; a column outside the grid is ignored.
void writeColumn(int x, const char* cells);

void copyToUndo();
void restoreFromUndo();

}  // namespace wz::engine
