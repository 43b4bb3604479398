// The page map: one page that shows the print area to scale, its longer
// side four inches, with the outlines of the chart pages over it and their
// number.
#pragma once

#include "chart_layout.h"
#include "print_document.h"

namespace wz::print {

// The map's first text, and the one of every later map.
QString pageMapWelcome();
QString pageMapChanged();

// Records the map of an area of `width` × `height` cells as a new document
// in `doc`; `welcome` picks the first text over the later one. An empty area
// shows the text and "0 pages." alone.
void drawPageMap(PrintDocument& doc, int width, int height, const ChartSizes& sizes, bool welcome);

}  // namespace wz::print
