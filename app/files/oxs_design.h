// An Open Cross-Stitch chart fitted to this program's design, and a design
// put into one. Fitting converts what the design cannot hold and counts it,
// so the user can be told what changed; nothing is dropped silently.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "back_stitches.h"
#include "french_knots.h"
#include "grid.h"
#include "oxs_file.h"
#include "palette_file.h"

namespace wz {

class ThreadCatalogues;

struct PlacedCell {
  int16_t x = 0, y = 0;
  design::Cell cell;
  bool operator==(const PlacedCell&) const = default;
};

// A whole design in this program's terms, apart from the engine.
struct DesignParts {
  int width = 0, height = 0;
  float holesPerInch = 14;
  int32_t cloth = 0xFFFFFF;       // 24-bit, red in the low byte
  PaletteContents palette;        // threads 1..n
  std::vector<PlacedCell> cells;  // stitched cells only, column by column
  BackStitches lines;
  FrenchKnots knots;
  QString comments;
};

struct OxsFitting {
  DesignParts design;
  // What was changed to fit, each a phrase ("12 daisy stitches were left
  // out"); empty when the file fitted as it is.
  QStringList changes;
};

// The chart in this program's terms. Threads are matched to the catalogues
// by maker and number (the file's name and colour kept when given); an
// unknown maker gives a thread with the file's number, name and colour.
OxsFitting fitOxsChart(const OxsChart& chart, const ThreadCatalogues& catalogues);

// The one message that tells what fitting changed, or empty.
QString fittingReport(const QStringList& changes);

// The design as an OXS chart: `title` becomes the chart's title and the
// comments its instructions.
OxsChart oxsChartOf(const DesignParts& design, const QString& title);

// The engine's design (grid within the bounds, palette, cloth) with the
// caller's collections, cloth count and comments.
DesignParts designFromEngine(const BackStitches& lines, const FrenchKnots& knots,
                             float holesPerInch, const QString& comments);

// Puts the design's grid, bounds, palette and cloth into the engine (an
// empty grid first, origin 0); the collections and texts are the caller's.
void designIntoEngine(const DesignParts& design);

}  // namespace wz
