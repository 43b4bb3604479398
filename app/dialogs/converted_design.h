// A converted picture into the design: the candidates a colour source
// offers, and the threads and cells a conversion gives, written into the
// engine's palette and grid.
#pragma once

#include <vector>

#include "chart_conversion.h"

namespace wz {

class ThreadCatalogues;

// Colour source `threadType`: 0 the design's palette entries 1 to MaxPal
// (candidate j is entry j + 1), 1 to 9 that catalogue's threads in list
// order. Empty when the source holds none.
std::vector<ThreadCandidate> importCandidates(int threadType, const ThreadCatalogues& catalogues);

// Catalogue sources: the palette becomes one entry per thread the chart
// added (its number, name, colour, 2 strands, the next unused symbol), the
// cloth kept. Then the chart's cells go in as full stitches inside a border
// of chart.margin empty cells, and the design's bounds take picture and
// border. The caller has emptied the design.
void writeConvertedChart(const ConvertedChart& chart,
                         const std::vector<ThreadCandidate>& candidates, bool currentPalette);

}  // namespace wz
