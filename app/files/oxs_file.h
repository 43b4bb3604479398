// Open Cross-Stitch files (.oxs): the XML format other pattern programs read
// and write, held here as read, before any of it is fitted to a design.
//
// Reading stops at the root's closing tag, refuses document type
// declarations and entities, and caps the file's size and the number of
// elements, so a hostile file costs little. Names are lower case; elements
// and attributes the reader does not know are passed over.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace wz {

constexpr qint64 MaxOxsBytes = qint64(64) << 20;
constexpr int MaxOxsElements = 4'000'000;

struct OxsThread {
  int index = 0;   // the item's index, or its position when the file gives none
  QString number;  // maker and number as written, e.g. "DMC    310"
  QString name;
  std::optional<int32_t> colour;  // 0xRRGGBB
  std::optional<int32_t> printColour;
  QString comments;
  std::optional<int> strands;
  std::optional<int> symbol;
  QString fontName;
};

// A stitch of a cell in file order: `direction` 0 is a full stitch of
// `pal1`; 1 to 4 are the part stitch's directions as written.
struct OxsCellStitch {
  int x = 0, y = 0;
  int pal1 = 0, pal2 = 0;
  int direction = 0;
};

struct OxsLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // cell units, y down
  int pal = 0;
  QString kind;  // "backstitch", "daisy", ...
};

struct OxsMark {
  double x = 0, y = 0;  // the mark's centre in cell units
  int pal = 0;
  QString kind;  // "knot", "bead", "bead3mm", ...
};

struct OxsChart {
  int width = 100, height = 100;
  QString title, author, copyright, instructions;
  QString software, softwareVersion;
  double perInch = 0, perInchY = 0;  // 0: not given
  std::vector<OxsThread> palette;    // in file order; index 0 is the cloth
  std::vector<OxsCellStitch> cells;
  std::vector<OxsLine> lines;
  std::vector<OxsMark> marks;

  // The item of that index, or nullptr.
  const OxsThread* thread(int index) const;
};

struct OxsReading {
  std::optional<OxsChart> chart;
  QString problem;  // why the file was refused, when it was
};

// Whether the bytes begin an XML document whose root element is `chart`.
bool looksLikeOxs(const QByteArray& head);

// Reads a whole file held in memory. Refuses what is not XML, has no `chart`
// root, declares a document type or uses an entity, or whose stitches lie
// outside the stated size or name a palette index the palette lacks.
OxsReading readOxs(const QByteArray& bytes);
// Reads a plain file of at most MaxOxsBytes and then readOxs.
OxsReading readOxsFile(const QString& path);

// The chart as an OXS document in UTF-8, numbers with '.' as the decimal
// point whatever the locale.
QByteArray writeOxs(const OxsChart& chart);

}  // namespace wz
