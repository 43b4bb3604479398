// The key's threads gathered from the design: the palette's entries with
// their stitches over the print area, and the threads the design uses.
#pragma once

#include <optional>
#include <vector>

#include "chart_page.h"
#include "key_tables.h"

namespace wz {
class BackStitches;
class FrenchKnots;
}  // namespace wz

namespace wz::print {

// Every thread of the palette in palette order; with an area, its full and
// half stitches there, its knots and beads, and its backstitch in inches at
// `holesPerInch`. Knots, beads and backstitch ends on the area's right and
// bottom grid lines count too; the collections keep these counts.
std::vector<KeyEntry> countedKeyEntries(BackStitches& lines, FrenchKnots& knots, float holesPerInch,
                                        const std::optional<PrintArea>& area);

// The threads any cell, backstitch or knot uses, in palette order; the
// palette's in-use marks are left set.
std::vector<KeyEntry> usedKeyEntries(const BackStitches& lines, const FrenchKnots& knots);

// A selection in grid lines: cells L..R − 1 and T..B − 1, put in order and
// kept inside the design; nothing when no cell of it lies on the design.
std::optional<PrintArea> selectionPrintArea(int L, int T, int R, int B);

}  // namespace wz::print
