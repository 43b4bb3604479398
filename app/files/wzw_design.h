// An old-format pattern made into a design, with no window: its threads
// found in the catalogue of the maker the caller names, then its palette,
// size and cells written into the engine, and the rest of the design (cloth
// count, size and the cell-edge backstitches) given back as a chart's
// contents, for the caller to take as it takes a chart's.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "chart_file.h"
#include "wzw_file.h"
#include "wzw_threads.h"

namespace wz {

struct ThreadCatalogue;

// One palette entry of the design, as the catalogue gives it.
struct WzwDesignThread {
  QString number, name;
  int32_t colour = 0;
  int16_t symbol = 0;
  bool operator==(const WzwDesignThread&) const = default;
};

// Asked with the key of each thread the catalogue lacks ("DMC    999"),
// in palette order: true takes it as a black thread without a name
// (numbered by the key) and goes on; false gives the whole pattern up.
using WzwUnknownThread = std::function<bool(const QString& key)>;
// Told `done` out of `total` as a long step goes on; may be empty.
using WzwProgress = std::function<void(int total, int done)>;

// The pattern's threads 1 to n in `maker`'s catalogue; nothing when
// `unknown` gave up.
std::optional<std::vector<WzwDesignThread>> findWzwThreads(const WzwPattern& pattern,
                                                           const ThreadCatalogue& catalogue,
                                                           WzwMaker maker,
                                                           const WzwUnknownThread& unknown,
                                                           const WzwProgress& progress = {});

// Writes the pattern into an emptied design in the engine: `threads` as the
// palette (2 strands each, symbol colour the colour), white cloth, origin
// (0, 0), the pattern's size and every cell. Returns what a chart would
// carry beside that: no comments and no footers of its own (so the design
// takes the defaults), the pattern's cloth count and size, `gridColour`
// (a pattern has none of its own), each cell-edge mark as a backstitch in
// thread 1 (old marks had no colour), no knots.
ChartContents putWzwDesign(const WzwPattern& pattern, const std::vector<WzwDesignThread>& threads,
                           int32_t gridColour, const WzwProgress& progress = {});

}  // namespace wz
