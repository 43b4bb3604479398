// The three palette sorts. The exchange pattern below decides where threads
// with equal keys end up, so it is kept exactly: for j = 1..n-1, for
// i = j+1..n, exchange positions i and j when the thread at i should go
// first (equal keys exchange too).
#pragma once

#include <functional>
#include <vector>

namespace wz::editor {
class Editor;
}

namespace wz::palette {

struct StitchCounts;

enum class PaletteOrder { Usage, Number, Hue };

// order[k] is the old index of the thread that goes to place k (1..n);
// order[0] is 0. `first(a, b)`: thread a goes before thread b.
std::vector<int> exchangeOrder(int n, const std::function<bool(int a, int b)>& first);
// The sort's order for threads 1..n of the engine's palette.
std::vector<int> sortOrder(PaletteOrder kind, int n, const StitchCounts& counts);
// newIndex[old] = new place; the inverse of an order.
std::vector<int> newIndices(const std::vector<int>& order);

// Called after every design column that is a multiple of 50.
using ColumnProgress = std::function<void(int column)>;

// Gives every cell of the design the new index of its colours; colours
// outside the palette stay as they are.
void renumberCells(const std::vector<int>& newIndex, const ColumnProgress& progress = {});

// Sorts the palette and moves everything that names a thread with it: cells,
// palette entries with their in-use marks, backstitches and knots, and the
// current colour. The paste brush is dropped (its colours are old indices).
// No undo snapshot and no drawing: the caller does those.
void sortPalette(editor::Editor& editor, PaletteOrder kind, const ColumnProgress& progress = {});

}  // namespace wz::palette
