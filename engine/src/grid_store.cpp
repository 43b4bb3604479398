/*
 * Writes and copies cells of the stitch grid in the shared engine memory, where each cell holds
 * color1, color2 and direction as bytes and each column is contiguous. Every cell writer checks
 * validCell first, so off-grid writes are dropped. Clearing and the undo copy of the grid go
 * through the page-sparing helpers, while the palette block is copied plainly beside it.
 */
#include "grid_store.h"

#include <cstring>

#include "engine_memory.h"
#include "page_sparing.h"
#include "palette_store.h"

namespace wz::engine {

namespace {

uint8_t* cell(int x, int y) { return cellAt(memory().grid, x, y); }

// Keeps only the low 8 bits: 300 stores 44 and -1 stores 0xFF.
int8_t lowByte(int16_t v) { return static_cast<int8_t>(v); }

}  // namespace

void clearGrid() { zeroSparingPages(memory().grid, GridBytes); }

void setOrigin(int16_t x, int16_t y) {
  memory().originX = x;
  memory().originY = y;
}

void setBounds(int16_t x, int16_t y) {
  memory().boundsX = x;
  memory().boundsY = y;
}

void setFull(int x, int y, int16_t colour) {
  if (!validCell(x, y)) return;
  uint8_t* c = cell(x, y);
  c[0] = static_cast<uint8_t>(lowByte(colour));
  // A full set also resets color2 and direction to 0.
  c[1] = 0;
  c[2] = 0;
}

void setColor1(int x, int y, int16_t colour) {
  if (!validCell(x, y)) return;
  // Compared before truncation: with MaxPal 20, colour 25 stores 0 and colour 20 stores 20.
  cell(x, y)[0] = static_cast<uint8_t>(colour <= maxPal() ? lowByte(colour) : 0);
}

void setColor2(int x, int y, int16_t colour) {
  if (validCell(x, y)) cell(x, y)[1] = static_cast<uint8_t>(lowByte(colour));
}

void setDirection(int x, int y, int16_t direction) {
  if (validCell(x, y)) cell(x, y)[2] = static_cast<uint8_t>(lowByte(direction));
}

void readColumn(int x, char* cells) {
  if (!validCoordinate(x)) {
    std::memset(cells, 0, ColumnBytes);
    return;
  }
  std::memcpy(cells, cell(x, 0), ColumnBytes);
}

void writeColumn(int x, const char* cells) {
  if (!validCoordinate(x)) return;
  uint8_t* column = cell(x, 0);
  if (std::memcmp(column, cells, ColumnBytes) != 0) std::memcpy(column, cells, ColumnBytes);
}

void copyToUndo() {
  EngineMemory& m = memory();
  copySparingPages(m.undoGrid, m.grid, GridBytes);
  std::memcpy(m.undoPalette, m.palette, PaletteBytes);
}

void restoreFromUndo() {
  EngineMemory& m = memory();
  copySparingPages(m.grid, m.undoGrid, GridBytes);
  std::memcpy(m.palette, m.undoPalette, PaletteBytes);
}

}  // namespace wz::engine
