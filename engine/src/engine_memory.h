// The engine's static memory: the one open design of the process.
//
// Byte layouts are fixed because they are visible outside: the grid and the
// palette are copied whole into the undo copy and written whole into chart
// files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wz::engine {

constexpr int GridSide = 1000;  // columns and rows, 0..999
constexpr int CellBytes = 3;    // Color1, Color2, Direction
constexpr int ColumnBytes = GridSide * CellBytes;
constexpr std::size_t GridBytes = std::size_t(GridSide) * ColumnBytes;  // 3,000,000

constexpr int PaletteRecords = 100;  // index 0 is the cloth
constexpr int PaletteEntryBytes = 341;
constexpr std::size_t PaletteBytes = 2 + PaletteRecords * PaletteEntryBytes;  // 34,102

static_assert(GridBytes == 3'000'000);
static_assert(PaletteBytes == 34'102);

// The grids start on page boundaries so that clearing and copying can leave
// whole unused pages unmapped.
struct EngineMemory {
  alignas(4096) uint8_t grid[GridBytes];
  uint8_t palette[PaletteBytes];
  alignas(4096) uint8_t undoGrid[GridBytes];
  uint8_t undoPalette[PaletteBytes];
  int16_t originX, originY;
  int16_t boundsX, boundsY;
};

// Zero at load, lives for the whole process.
EngineMemory& memory();

inline bool validCoordinate(int v) { return v >= 0 && v < GridSide; }
inline bool validCell(int x, int y) { return validCoordinate(x) && validCoordinate(y); }
inline bool validIndex(int i) { return i >= 0 && i < PaletteRecords; }

// Column-major: cell (x, y) starts at x * 3000 + y * 3.
inline uint8_t* cellAt(uint8_t* grid, int x, int y) {
  return grid + std::size_t(x) * ColumnBytes + std::size_t(y) * CellBytes;
}

// The inclusive extent 0..bound that whole-design passes visit, kept inside
// the grid whatever the bounds say.
inline int passLimit(int16_t bound) { return bound < GridSide ? bound : GridSide - 1; }

}  // namespace wz::engine
