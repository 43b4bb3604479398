// A converted picture written into the design: the threads and cells a
// conversion gives, into the design's palette and grid.
#pragma once

#include <vector>

#include "chart_conversion.h"

namespace wz {

// Catalogue sources: the palette becomes one entry per thread the chart
// added (its number, name, colour, 2 strands, the next unused symbol), the
// cloth kept. Then the chart's cells go in as full stitches inside a border
// of chart.margin empty cells, and the design's bounds take picture and
// border. The caller has emptied the design.
void writeConvertedChart(const ConvertedChart& chart,
                         const std::vector<ThreadCandidate>& candidates, bool currentPalette);

}  // namespace wz
