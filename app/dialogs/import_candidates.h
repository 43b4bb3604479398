// The threads a colour source offers a picture's conversion.
#pragma once

#include <vector>

#include "chart_conversion.h"

namespace wz {

class ThreadCatalogues;

// Colour source `threadType`: 0 the design's palette entries 1 to MaxPal
// (candidate j is entry j + 1), 1 to 9 that catalogue's threads in list
// order. Empty when the source holds none.
std::vector<ThreadCandidate> importCandidates(int threadType, const ThreadCatalogues& catalogues);

}  // namespace wz
