// The key pages after the chart: the chart's size, the stitch table with the
// thread estimate, the bead table, the shopping list and the design's
// comments.
#pragma once

#include "key_tables.h"

namespace wz::print {

struct FullKey {
  int width = 0, height = 0;  // the print area in cells
  double holesPerInch = 14;
  std::vector<KeyEntry> entries;  // palette order; counts as the options leave them
  bool beads = true;              // whether knots and beads are printed
  QString comments;
  int printStyle = 1;
  QString symbolFont;
};

// Starts a new page of `doc` (open, with the chart pages in it) and records
// the key there, running onto further pages as needed.
void drawFullKey(PrintDocument& doc, const FullKey& key);

}  // namespace wz::print
