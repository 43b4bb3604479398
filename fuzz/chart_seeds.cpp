// Writes the starting corpus of the chart reader's fuzzer into the folder
// named on the command line: a few small charts the reader accepts, one of
// each shape it knows, so that mutation starts from inside every branch
// rather than at the signature check.
//
// Version 200 heads come from the program's own writer. Engine blocks and
// the version 100 chart are laid out byte by byte, as old files and the
// engine lay them out, so the seeds do not depend on the engine library.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "back_stitches.h"
#include "chart_bytes.h"
#include "chart_file.h"
#include "french_knots.h"
#include "seed_folder.h"

namespace {

constexpr int PaletteLength = 34102, ColumnLength = 3000, CellBytes = 3;

using wz::test::oldChart;
using wz::test::putI16;
using wz::test::putI32;

struct Stitch {
  int x, y, colour1, colour2, direction;
};

// The engine's block: the palette length, MaxPal at the palette's start
// (the rest of the palette zero), then `columns` whole columns of cells.
QByteArray engineBlock(int16_t maxPal, int columns, const std::vector<Stitch>& cells) {
  const qsizetype grid = 4 + PaletteLength + 4;
  QByteArray block(grid + qsizetype(columns) * ColumnLength, '\0');
  putI32(block, 0, PaletteLength);
  putI16(block, 4, maxPal);
  for (int i = 1; i <= maxPal; ++i)  // something in each thread's record
    block[4 + 2 + i * 300] = static_cast<char>(i);
  putI32(block, 4 + PaletteLength, columns * ColumnLength);
  for (const Stitch& s : cells) {
    const qsizetype at = grid + qsizetype(s.x) * ColumnLength + qsizetype(s.y) * CellBytes;
    block[at] = static_cast<char>(s.colour1);
    block[at + 1] = static_cast<char>(s.colour2);
    block[at + 2] = static_cast<char>(s.direction);
  }
  return block;
}

wz::ChartHeader header(int16_t width, int16_t height) {
  wz::ChartHeader h;
  h.comments = QStringLiteral("Seed chart for the reader's fuzzer");
  h.footerCredit = QStringLiteral("Designed by a fuzzer");
  h.footerMaker = QStringLiteral("Stitched by nobody");
  h.footerPage = QStringLiteral("Page %d");
  h.holesPerInch = 14;
  h.width = width;
  h.height = height;
  h.gridColour = 0x00C0C0C0;
  return h;
}

// A seed the reader refused would start every mutation at the refusal.

}  // namespace

int main(int argc, char** argv) {
  const std::optional<QDir> seeds = wz::fuzz::seedFolder(argc, argv);
  if (!seeds) return 2;
  const QDir& dir = *seeds;

  wz::BackStitches lines;
  lines.Add({}, 0, 0, 4, 4, 1);
  lines.Add({}, 2, 10, 19, 10, 3);
  lines.Add({}, 20, 16, 0.5f, 8.5f, 5);
  wz::FrenchKnots knots;
  knots.Add({}, 1.5f, 2, 2, 0);
  knots.Add({}, 10, 10, 4, -1);  // a bead
  knots.Add({}, 20, 16, 5, 0);
  // Each of the three directions, and cells holding a second colour.
  const std::vector<Stitch> cells = {
      {0, 0, 1, 0, 0}, {0, 1, 2, 0, 1}, {1, 0, 3, 4, 2}, {2, 15, 5, 0, 0}, {3, 5, 4, 1, 1}};

  wz::BackStitches wideLines;
  wideLines.Add({}, 0, 0, 999, 999, 90);
  wz::FrenchKnots wideKnots;
  wideKnots.Add({}, 998.5f, 0.5f, 90, -1);

  bool ok = true;
  ok &= wz::fuzz::writeSeed(
      dir, "v200-lists-and-block.chart",
      wz::encodeChartHead(header(20, 16), lines, knots) + engineBlock(5, 4, cells));
  ok &= wz::fuzz::writeSeed(dir, "v200-no-block.chart",
                            wz::encodeChartHead(header(20, 16), lines, knots));
  ok &= wz::fuzz::writeSeed(
      dir, "v200-largest-design.chart",
      wz::encodeChartHead(header(999, 999), wideLines, wideKnots) + engineBlock(90, 0, {}));
  ok &= wz::fuzz::writeSeed(dir, "v100-plain.chart", oldChart({}));
  ok &= wz::fuzz::writeSeed(dir, "v100-block.chart",
                            oldChart(engineBlock(4, 2, {{0, 0, 4, 0, 0}, {1, 19, 1, 2, 2}})));
  return ok ? 0 : 1;
}
