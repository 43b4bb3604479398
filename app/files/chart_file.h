// Chart files (.CHART): the program's header (comments, footers, cloth
// count, size, grid colour), the backstitch and knot lists, and at the
// offset stored in the first four bytes the engine's block of palette and
// grid. Version 200 is written; versions 200 and 100 (no footers) are read.
//
// Reading checks the whole file, engine block included, before anything in
// memory changes, so a damaged chart never leaves half a design behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "back_stitches.h"
#include "french_knots.h"

namespace wz {

inline constexpr char ChartSignature[] = "Weftanza Studio Chart";
constexpr int32_t ChartVersion = 200, OldChartVersion = 100;
constexpr int CommentsLength = 512, FooterLength = 50;
// Larger than any chart the program can write, however many backstitches.
constexpr qint64 MaxChartBytes = qint64(256) << 20;

// Everything in the program's half of the file.
struct ChartHeader {
  int32_t version = ChartVersion;
  QString comments;                               // as stored: 512 characters, trailing blanks kept
  QString footerCredit, footerMaker, footerPage;  // trimmed; empty for version 100
  float holesPerInch = 14;
  int16_t width = 0, height = 0;
  int32_t gridColour = 0;
};

// The header and both lists as written, with the engine block's offset (the
// length of these bytes) in the first four. Texts are Latin-1, cut or padded
// with blanks to their fields.
QByteArray encodeChartHead(const ChartHeader& header, const BackStitches& lines,
                           const FrenchKnots& knots);

enum class ChartProblem {
  None,
  NotAChart,   // missing, empty, unreadable or foreign
  BadVersion,  // `version` says which
  Damaged,     // a field out of range, a list or block cut short
};

struct ChartContents {
  ChartHeader header;
  BackStitches lines;
  FrenchKnots knots;
  bool hasBlock = false;  // false: a design with no palette and no stitches
};

struct ChartReading {
  ChartProblem problem = ChartProblem::None;
  int32_t version = 0;
  std::optional<ChartContents> contents;  // set exactly when problem is None
};

// Whether the file begins as a chart does (the signature at byte 4),
// whatever its name; the rest is not checked.
bool hasChartSignature(const QString& path);

// Checks a whole chart file held in memory.
ChartReading readChart(const QByteArray& bytes);
// Reads the file (at most MaxChartBytes) and checks it.
ChartReading readChartFile(const QString& path);

}  // namespace wz
