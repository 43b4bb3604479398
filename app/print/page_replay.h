// Draws a recorded page, with its header, footer and border, on a painter
// whose coordinates are twips from the paper's top-left corner.
#pragma once

#include <QPainter>

#include "print_document.h"

namespace wz::print {

// `index` counts from 0; the page number printed for "%d" is index + 1.
void replayPage(const PrintDocument& doc, int index, QPainter& p);

// Scales a painter on a device of `dpi` dots per inch to twips.
void scaleToTwips(QPainter& p, double dpi);

// The font of headers and footers.
inline const char* const DecorationFont = "Arial";
constexpr int32_t DecorationSize = 180;  // twips: 9 points

}  // namespace wz::print
