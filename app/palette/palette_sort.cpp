/*
 * Sorts the engine's palette by usage, number or hue and renumbers everything that names a thread.
 * sortOrder builds a permutation through exchangeOrder, and newIndices inverts it. sortPalette
 * then counts stitches, rewrites the cells, moves the entries with their in-use marks, renumbers
 * backstitches and knots, and maps the current colour. Cells and stitches are rewritten through
 * newIndex while entries move through order, so both must come from the same sort.
 */
#include "palette_sort.h"

#include <QByteArray>
#include <algorithm>
#include <utility>

#include "editor.h"
#include "grid.h"
#include "grid_events.h"
#include "hue_key.h"
#include "palette.h"
#include "palette_entry.h"
#include "palette_events.h"
#include "stitch_counts.h"

namespace wz::palette {

namespace {

// Cells beyond column or row 999 are never visited.
constexpr int LastCell = 999, ProgressColumns = 50;

// Texts compare by character code, as bytes.
std::vector<QByteArray> keysOf(int n, const std::function<QString(int)>& key) {
  // Slot 0 stays empty so that keys[i] belongs to thread i. Latin-1 bytes compare by character
  // code.
  std::vector<QByteArray> keys(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) keys[static_cast<std::size_t>(i)] = key(i).toLatin1();
  return keys;
}

int mapped(const std::vector<int>& newIndex, int colour) {
  // Colours below 0 or beyond the sorted threads pass through unchanged. Colour 0 maps to 0
  // because order[0] is 0.
  return colour >= 0 && colour < int(newIndex.size()) ? newIndex[std::size_t(colour)] : colour;
}

void permuteEntries(const std::vector<int>& order) {
  const design::PaletteBurst burst;
  const int n = int(order.size()) - 1;
  // Every entry is read before any is written: writing place k in turn would overwrite an entry
  // that a later place still needs.
  std::vector<PaletteEntry> before(order.size());
  bool marks[PaletteRecords] = {};
  // All 100 marks are read, so records beyond n keep theirs when setInUseMarks clears and resets
  // them.
  for (int i = 0; i < PaletteRecords; ++i) marks[i] = inUse(i);
  for (int i = 1; i <= n; ++i) before[std::size_t(i)] = readEntry(i);
  for (int k = 1; k <= n; ++k) {
    const PaletteEntry& e = before[std::size_t(order[std::size_t(k)])];
    writeEntry(k, e);
    // writeEntry leaves the in-use mark alone, so each place's mark is gathered here and set in
    // one call.
    marks[k] = e.InUse;
  }
  setInUseMarks(marks);
}

template <class Stitches>
void renumberStitches(Stitches& stitches, const std::vector<int>& newIndex) {
  for (auto& s : stitches) s.ColorIndex = static_cast<int16_t>(mapped(newIndex, s.ColorIndex));
}

}  // namespace

std::vector<int> exchangeOrder(int n, const std::function<bool(int a, int b)>& first) {
  std::vector<int> order(static_cast<std::size_t>(std::max(n, 0)) + 1);
  for (int k = 0; k <= n; ++k) order[std::size_t(k)] = k;
  // When every test holds, as with equal keys, three threads 1,2,3 become 2,1,3, then 3,1,2, then
  // 3,2,1: equal keys end up reversed.
  for (int j = 1; j <= n - 1; ++j)
    for (int i = j + 1; i <= n; ++i)
      if (first(order[std::size_t(i)], order[std::size_t(j)]))
        std::swap(order[std::size_t(i)], order[std::size_t(j)]);
  return order;
}

std::vector<int> sortOrder(PaletteOrder kind, int n, const StitchCounts& counts) {
  switch (kind) {
    case PaletteOrder::Usage:
      return exchangeOrder(n, [&counts](int a, int b) {
        // Higher full counts go first. Half counts play no part.
        return counts.FullCounts[std::size_t(a)] >= counts.FullCounts[std::size_t(b)];
      });
    case PaletteOrder::Number: {
      // Numbers go in ascending byte order.
      const auto keys = keysOf(n, [](int i) { return design::palette().number(i); });
      return exchangeOrder(
          n, [&keys](int a, int b) { return keys[std::size_t(a)] <= keys[std::size_t(b)]; });
    }
    case PaletteOrder::Hue: {
      // Hue keys go in descending byte order.
      const auto keys = keysOf(n, [](int i) { return HueKey(design::palette().colour(i)); });
      return exchangeOrder(
          n, [&keys](int a, int b) { return keys[std::size_t(a)] >= keys[std::size_t(b)]; });
    }
  }
  // Reached only for a kind outside the enum: a test that never holds leaves the order as it is.
  return exchangeOrder(n, [](int, int) { return false; });
}

std::vector<int> newIndices(const std::vector<int>& order) {
  std::vector<int> newIndex(order.size());
  // The order 0,3,1,2 gives newIndex[3] = 1, newIndex[1] = 2 and newIndex[2] = 3.
  for (std::size_t k = 0; k < order.size(); ++k) newIndex[std::size_t(order[k])] = int(k);
  return newIndex;
}

void renumberCells(const std::vector<int>& newIndex, const ColumnProgress& progress) {
  const design::GridBurst burst;
  const int right = std::min(design::grid().width(), LastCell),
            bottom = std::min(design::grid().height(), LastCell);
  for (int x = 0; x <= right; ++x) {
    for (int y = 0; y <= bottom; ++y) {
      const design::Cell c = design::grid().cell(x, y);
      const int c1 = mapped(newIndex, c.Color1), c2 = mapped(newIndex, c.Color2);
      // Only changed halves are written: the engine empties a colour above MaxPal.
      if (c1 != c.Color1) design::grid().setColor1(x, y, c1);
      if (c2 != c.Color2) design::grid().setColor2(x, y, c2);
    }
    // Progress is reported at columns 0, 50, 100 and so on.
    if (progress && x % ProgressColumns == 0) progress(x);
  }
}

void sortPalette(editor::Editor& editor, PaletteOrder kind, const ColumnProgress& progress) {
  const int n = lastThread();
  StitchCounts counts;
  CountArea area;
  // The whole design is counted for every kind, though only the usage sort reads the counts.
  CountStitches(counts, area, editor.doc, true);
  const std::vector<int> order = sortOrder(kind, n, counts);
  const std::vector<int> newIndex = newIndices(order);
  renumberCells(newIndex, progress);
  permuteEntries(order);
  renumberStitches(editor.doc.DesignBackStitches, newIndex);
  renumberStitches(editor.doc.DesignFrenchKnots, newIndex);
  editor.tools.bSomething_To_Paste = false;
  // The current colour is brought back into 1..MaxPal first, so that mapping it yields a place in
  // the sorted palette.
  keepCurrentInPalette(editor.tools);
  editor.tools.CurrentColour = static_cast<int16_t>(mapped(newIndex, editor.tools.CurrentColour));
}

}  // namespace wz::palette
