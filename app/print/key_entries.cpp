/*
 * Builds the key's thread list from the engine's palette. countedKeyEntries adds per-thread counts
 * over an area: cell counts come from the engine, and knot and backstitch counts from the
 * collections, which must be counted up before their per-thread getters are read. usedKeyEntries
 * keeps only the threads the palette marks as in use. selectionPrintArea turns a selection given
 * in grid lines into a cell area clamped to the design.
 */
#include "key_entries.h"

#include <algorithm>

#include "back_stitches.h"
#include "cell_counts.h"
#include "french_knots.h"
#include "grid.h"
#include "palette.h"

namespace wz::print {

namespace {

KeyEntry keyEntry(int i) {
  const design::Thread t = design::palette().thread(i);
  KeyEntry e;
  e.index = i;
  e.colour = t.colour;
  e.symbolColour = t.symbolColour;
  e.symbol = t.symbol;
  e.number = t.number;
  e.name = t.name;
  e.comment = t.comment;
  e.strands = t.strands;
  return e;
}

}  // namespace

std::vector<KeyEntry> countedKeyEntries(BackStitches& lines, FrenchKnots& knots, float holesPerInch,
                                        const std::optional<PrintArea>& area) {
  design::CellCounts counts;
  // Without an area nothing is counted, and every count in the entries stays zero.
  if (area) {
    const auto left = int16_t(area->left), right = int16_t(area->right);
    const auto top = int16_t(area->top), bottom = int16_t(area->bottom);
    counts = design::countCells(left, top, right, bottom);
    // Marks sit on grid lines: the area's cells run up to the line after
    // its last column and row.
    knots.CountUp(left, int16_t(right + 1), top, int16_t(bottom + 1));
    lines.CountUp(holesPerInch, left, int16_t(right + 1), top, int16_t(bottom + 1));
  }
  std::vector<KeyEntry> entries;
  // Entry 0 is skipped; threads run from 1 to lastThread inclusive.
  for (int i = 1; i <= design::palette().lastThread(); ++i) {
    KeyEntry e = keyEntry(i);
    if (area) {
      // The count arrays are indexed by palette entry.
      e.full = counts.full[std::size_t(i)];
      e.half = counts.half[std::size_t(i)];
      e.knots = knots.KnotCount(i);
      e.beads = knots.BeadCount(i);
      e.backstitchInches = lines.Length_Used(i);
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

std::vector<KeyEntry> usedKeyEntries(const BackStitches& lines, const FrenchKnots& knots) {
  design::Palette& palette = design::palette();
  palette.markUsedColours(lines, knots);
  std::vector<KeyEntry> used;
  for (int i = 1; i <= palette.lastThread(); ++i)
    if (palette.isUsed(i)) used.push_back(keyEntry(i));
  return used;
}

std::optional<PrintArea> selectionPrintArea(int L, int T, int R, int B) {
  // R and B are the grid lines after the selection, so one is taken off: L = 2, R = 5 covers cells
  // 2..4. Reversed bounds are then put in order.
  int left = L, top = T, right = R - 1, bottom = B - 1;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // Clamping can cross the bounds when the selection lies wholly off the design. For example, left
  // −5 and right −3 become 0 and −3, and the check below then returns nothing.
  const PrintArea a{std::max(left, 0), std::max(top, 0),
                    std::min(right, design::grid().width() - 1),
                    std::min(bottom, design::grid().height() - 1)};
  if (a.left > a.right || a.top > a.bottom) return std::nullopt;
  return a;
}

}  // namespace wz::print
