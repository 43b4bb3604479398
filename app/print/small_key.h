// The key on each chart page: a framed strip left of the grid with a row per
// thread of the design (swatch, symbol or stitch sample, and number).
#pragma once

#include "key_tables.h"

namespace wz::print {

// The row height of the strip for `n` threads on `page` (0 when n is 0).
int32_t smallKeyRow(const PageGeometry& page, int n);

// `used` holds the threads in use in the whole design, in palette order.
void drawSmallKey(PrintDocument& doc, const std::vector<KeyEntry>& used, int printStyle,
                  const QString& symbolFont);

}  // namespace wz::print
