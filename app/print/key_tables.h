// The tables of the printed key: one row per thread with its swatch, symbol,
// line sample, number, name, stitch counts and thread estimate, and one row
// per bead colour; and the cell hook that colours their cells.
#pragma once

#include <QString>
#include <vector>

#include "print_document.h"

namespace wz::print {

// One palette entry as the key shows it. Counts are over the print area.
struct KeyEntry {
  int index = 0;  // palette entry; kept as the row's data, never printed
  int32_t colour = 0;
  int32_t symbolColour = 0;
  int symbol = 0;  // character code in the symbol font
  QString number, name, comment;
  int strands = 0;
  int full = 0, half = 0, knots = 0, beads = 0;
  double backstitchInches = 0;
};

// The tag the document carries while each table is added (the hook reads it).
inline const QString StitchTableTag = QStringLiteral("0");
inline const QString BeadTableTag = QStringLiteral("1");
inline const QString ShoppingTableTag = QStringLiteral("2");

// Rows for every entry with stitches, knots or backstitch, in the order given.
// With `noteLightSymbols` (the chart's symbols in their colours) a light
// symbol colour is noted in the comment, as its symbols are outlined.
PrintTable stitchKeyTable(const std::vector<KeyEntry>& entries, double holesPerInch,
                          bool noteLightSymbols = false);
// Rows for every entry with beads.
PrintTable beadKeyTable(const std::vector<KeyEntry>& entries);

// Colours and fonts the key's cells: the symbol font in the first four
// columns, the swatch in the thread colour (print styles 0 and 1) or the
// symbol colour, the symbol in its colour (a light one ringed), and a line
// sample of the thread inside the fifth column of the stitch table. The
// swatch and the bead mark are drawn as figures, so that a PDF's text holds
// only symbols, numbers, names, comments and figures.
PrintDocument::CellHook keyCellHook(PrintDocument& doc, const std::vector<KeyEntry>& entries,
                                    int printStyle, const QString& symbolFont);

}  // namespace wz::print
