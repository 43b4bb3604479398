// Symbols printed in their thread's colour. A light colour (CIE L* above 90)
// would vanish on white paper: such a symbol prints black, ringed with a
// 0.5 pt outline in its own colour, and the key says so.
#pragma once

#include <QString>
#include <cstdint>

#include "print_document.h"

namespace wz::print {

constexpr double LightLightness = 90;  // CIE L*, 0 black to 100 white
constexpr double LightRingWidth = 10;  // twips: half a point
// The key's comment beside a light colour's symbol.
QString lightColourNote();

// CIE L* of an sRGB colour (red in the low byte), under D65.
double lightness(int32_t colour);
bool isLightColour(int32_t colour);

// `symbol` at the current position in the current font, in `colour`, or,
// for a light colour, black with the ring. Leaves the pen thin and the brush
// solid.
void colourSymbol(PrintDocument& doc, const QString& symbol, int32_t colour);

// For a table cell about to print a symbol in `colour`: the text colour, and
// for a light colour the ring's pen and an empty brush.
void prepareColourSymbolCell(PrintDocument& doc, TableCellEvent& cell, int32_t colour);

}  // namespace wz::print
