/*
 * Reads and writes palette records in the engine's palette block: a 16-bit MaxPal followed by
 * fixed-size records, accessed through the little-endian helpers so the bytes match the chart
 * layout. Every per-index accessor checks validIndex and otherwise does nothing or returns 0.
 * In-use flags are rebuilt by scanning the grid over the design bounds. Removing a colour clears
 * it from both the grid and the undo grid, renumbers higher indices down by one, and slides the
 * later records down over it.
 */
#include "palette_store.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine_memory.h"
#include "le_bytes.h"

namespace wz::engine {

namespace {

// Skips the two-byte MaxPal. With 341-byte records, record 1 starts at byte 343.
uint8_t* record(int i) { return memory().palette + 2 + i * PaletteEntryBytes; }

// Takes the cell byte as signed, so negative values fail validIndex and mark nothing.
void markIndex(int8_t i) {
  if (validIndex(i)) record(i)[entry::InUse] = 1;
}

// One erase-and-renumber pass over the design's extent of one grid.
void eraseFromGrid(uint8_t* grid, int16_t c) {
  const int lastX = passLimit(memory().boundsX);
  const int lastY = passLimit(memory().boundsY);
  for (int x = 0; x <= lastX; ++x) {
    for (int y = 0; y <= lastY; ++y) {
      uint8_t* cell = cellAt(grid, x, y);
      int c1 = static_cast<int8_t>(cell[0]);
      int c2 = static_cast<int8_t>(cell[1]);
      // Clears first, then renumbers: with c = 5, a 5 becomes 0, a 7 becomes 6 and a 3 stays.
      if (c1 == c) c1 = 0;
      if (c2 == c) c2 = 0;
      if (c1 > c) --c1;
      if (c2 > c) --c2;
      cell[0] = static_cast<uint8_t>(c1);
      cell[1] = static_cast<uint8_t>(c2);
      // A cell whose two colours sum to 0 also loses its direction.
      if (c1 + c2 == 0) cell[2] = 0;
    }
  }
}

// Picks one byte of a packed colour: for 0x336699, divisor 1 gives 0x99, 256 gives 0x66 and 65536
// gives 0x33.
int channel(int32_t colour, int32_t divisor) { return (colour / divisor) & 255; }

}  // namespace

int16_t maxPal() { return loadI16(memory().palette); }
void setMaxPal(int16_t n) { storeI16(memory().palette, n); }

int32_t color(int i) { return validIndex(i) ? loadI32(record(i) + entry::Color) : 0; }

void setColor(int i, int32_t colour) {
  if (!validIndex(i)) return;
  storeI32(record(i) + entry::Color, colour);
  // Record 0 keeps its symbol colour equal to its colour.
  if (i == 0) storeI32(record(0) + entry::SymbolColor, colour);
}

int32_t symbolColor(int i) { return validIndex(i) ? loadI32(record(i) + entry::SymbolColor) : 0; }

void setSymbolColor(int i, int32_t colour) {
  if (validIndex(i)) storeI32(record(i) + entry::SymbolColor, colour);
}

int16_t symbol(int i) { return validIndex(i) ? loadI16(record(i) + entry::Symbol) : 0; }

void setSymbol(int i, int16_t code) {
  if (validIndex(i)) storeI16(record(i) + entry::Symbol, code);
}

int16_t clampStrands(int16_t n) { return std::clamp<int16_t>(n, 1, 3); }

void setStrands(int i, int16_t n) {
  // The field is 32 bits wide although the value is 16 bits.
  if (validIndex(i)) storeI32(record(i) + entry::Strands, n);
}

int16_t strands(int i) {
  if (!validIndex(i)) return 0;
  uint8_t* field = record(i) + entry::Strands;
  const int32_t n = loadI32(field);
  if (n >= 1 && n <= 3) return static_cast<int16_t>(n);
  // A stored value outside 1..3, such as 0 in a fresh record, is rewritten to 2, so this read can
  // change the block.
  storeI32(field, 2);
  return 2;
}

void setText(int i, int offset, int bytes, std::string_view text) {
  if (!validIndex(i)) return;
  uint8_t* field = record(i) + offset;
  // Leaves room for the terminator: a 60-character name kept in the 50-byte field holds its first
  // 49 characters.
  const std::size_t n = std::min<std::size_t>(text.size(), bytes - 1);
  std::memcpy(field, text.data(), n);
  field[n] = 0;
}

int32_t getText(int i, int offset, int bytes, char* out) {
  if (!validIndex(i)) {
    out[0] = 0;
    return 0;
  }
  // A record loaded from a damaged file may lack its terminator: never read
  // past the field.
  const char* field = reinterpret_cast<const char*>(record(i) + offset);
  const std::size_t n = strnlen(field, bytes - 1);
  std::memcpy(out, field, n);
  out[n] = 0;
  return static_cast<int32_t>(n);
}

void clearInUse() {
  // Clears every record, including those above MaxPal.
  for (int i = 0; i < PaletteRecords; ++i) record(i)[entry::InUse] = 0;
}

void markUsedFromGrid() {
  const int lastX = passLimit(memory().boundsX);
  const int lastY = passLimit(memory().boundsY);
  for (int x = 0; x <= lastX; ++x) {
    for (int y = 0; y <= lastY; ++y) {
      const uint8_t* cell = cellAt(memory().grid, x, y);
      markIndex(static_cast<int8_t>(cell[0]));
      markIndex(static_cast<int8_t>(cell[1]));
    }
  }
}

void setInUse(int i) {
  if (validIndex(i)) record(i)[entry::InUse] = 1;
}

int16_t inUse(int i) { return validIndex(i) && record(i)[entry::InUse] != 0 ? 1 : 0; }

void eraseOneColour(int16_t c) {
  eraseFromGrid(memory().grid, c);
  // The undo grid is renumbered too, so a later restore matches the shifted records.
  eraseFromGrid(memory().undoGrid, c);
}

void removeColour(int16_t c) {
  if (!validIndex(c)) return;
  eraseOneColour(c);
  // The records above c slide down one place: with MaxPal 5 and c = 2, records 3..5 move to 2..4.
  // top never exceeds the last record.
  const int top = std::min<int>(maxPal(), PaletteRecords - 1);
  for (int i = c; i < top; ++i) std::memcpy(record(i), record(i + 1), PaletteEntryBytes);
  // MaxPal never drops below 1.
  if (maxPal() > 1) setMaxPal(static_cast<int16_t>(maxPal() - 1));
}

int32_t colourDistance(int32_t a, int32_t b, int32_t* brightnessOfB) {
  const int rb = channel(b, 1), gb = channel(b, 256), bb = channel(b, 65536);
  *brightnessOfB = rb + gb + bb;
  // For a = 0 and b = 0x0A0B0C this gives 12 + 11 + 10 = 33, and *brightnessOfB is also 33.
  return std::abs(channel(a, 1) - rb) + std::abs(channel(a, 256) - gb) +
         std::abs(channel(a, 65536) - bb);
}

}  // namespace wz::engine
