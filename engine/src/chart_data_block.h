// The grid-and-palette block that the engine appends to a chart file and
// reads back from it. The file's first four bytes hold the block's offset.
#pragma once

namespace wz::engine {

// Appends the palette and the used columns of the grid to the file; nothing
// when the design has neither a stitch nor a thread. Returns
// false when the file cannot be opened or written; the file then keeps its
// earlier length.
bool saveDataBlock(const char* fileName);

// Replaces grid and palette with the block the file points at. A damaged or
// truncated block is rejected whole and leaves grid and palette untouched.
bool loadDataBlock(const char* fileName);

}  // namespace wz::engine
