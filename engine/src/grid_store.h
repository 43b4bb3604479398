// Cells of the stitch grid, the view origin, the design bounds and the undo
// copy. Coordinates outside 0..999 make writers do nothing and readers
// return 0.
#pragma once

#include <cstdint>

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

CellFields readCell(int x, int y);
void setFull(int x, int y, int16_t colour);
void setColor1(int x, int y, int16_t colour);  // above MaxPal stores 0
void setColor2(int x, int y, int16_t colour);
void setDirection(int x, int y, int16_t direction);

void copyToUndo();
void restoreFromUndo();

}  // namespace wz::engine
