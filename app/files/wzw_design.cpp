/*
 * Turns a pattern that has been read into a design in the engine. findWzwThreads looks up each
 * pattern thread in a catalogue through its candidate keys, asks the caller about misses and stops
 * on a refusal. putWzwDesign then writes that list as the palette, sets the grid's origin, size
 * and cells, and collects the edge marks as backstitches. It returns them with a chart header
 * built from the pattern. Palette entry i is threads[i - 1], so the list must be in the pattern's
 * thread order.
 */
#include "wzw_design.h"

#include "engine_text.h"
#include "grid.h"
#include "grid_events.h"
#include "palette.h"
#include "palette_events.h"
#include "thread_catalogue.h"

namespace wz {

namespace {

constexpr int32_t White = 16777215, Black = 0;
constexpr int16_t Strands = 2;
constexpr int16_t EdgeColour = 1;  // old backstitch marks had no colour of their own

std::optional<FoundThread> findFirst(const ThreadCatalogue& catalogue, const QStringList& keys) {
  // Keys are tried in order and the first hit wins, so for old Anchor 1 the replacement 406 is
  // preferred to 1.
  for (const QString& key : keys)
    if (std::optional<FoundThread> found = findWzwThread(catalogue, key)) return found;
  return std::nullopt;
}

void putPalette(const std::vector<WzwDesignThread>& threads) {
  design::Palette& palette = design::palette();
  const design::PaletteBurst burst;
  palette.setCount(int(threads.size()));
  for (int i = 1; i <= int(threads.size()); ++i) {
    const WzwDesignThread& t = threads[std::size_t(i - 1)];
    // The symbol colour repeats the thread's colour, each entry gets two strands and the last
    // field is left empty.
    palette.setThread(i, {t.number, t.name, t.colour, t.symbol, t.colour, Strands, {}});
  }
  palette.setClothColour(White);
}

void addEdges(BackStitches& lines, int x, int y, uint8_t edges) {
  struct Line {
    uint8_t bit;
    int x1, y1, x2, y2;
  };
  // Endpoints are relative to the cell's top-left corner. The rising diagonal runs from the
  // bottom-left corner to the top-right one, so cell (2, 0) with both diagonals adds 2,0 to 3,1
  // and 2,1 to 3,0.
  static constexpr Line Lines[] = {{LeftEdge, 0, 0, 0, 1},
                                   {TopEdge, 0, 0, 1, 0},
                                   {FallingDiagonal, 0, 0, 1, 1},
                                   {RisingDiagonal, 0, 1, 1, 0}};
  for (const Line& l : Lines)
    if (edges & l.bit)
      lines.Add({}, float(x + l.x1), float(y + l.y1), float(x + l.x2), float(y + l.y2), EdgeColour);
}

void putCells(const WzwPattern& p, BackStitches& lines, const WzwProgress& progress) {
  const design::GridBurst burst;
  design::grid().setOrigin(0, 0);
  design::grid().setSize(p.width, p.height);
  for (int x = 0; x < p.width; ++x) {
    // Progress is reported once per column, with the width as total and x + 1 done.
    if (progress) progress(p.width, x + 1);
    for (int y = 0; y < p.height; ++y) {
      const WzwCell& cell = p.cell(x, y);
      design::grid().setDirection(x, y, cell.direction);
      design::grid().setColor1(x, y, cell.colour1);
      design::grid().setColor2(x, y, cell.colour2);
      addEdges(lines, x, y, cell.edges);
    }
  }
}

}  // namespace

std::optional<std::vector<WzwDesignThread>> findWzwThreads(const WzwPattern& pattern,
                                                           const ThreadCatalogue& catalogue,
                                                           WzwMaker maker,
                                                           const WzwUnknownThread& unknown,
                                                           const WzwProgress& progress) {
  const int n = int(pattern.threads.size());
  std::vector<WzwDesignThread> threads;
  for (int i = 0; i < n; ++i) {
    // Total is n + 1 and done is i + 2, so three threads report 2, 3 and 4 out of 4.
    if (progress) progress(n + 1, i + 2);
    const WzwThread& old = pattern.threads[std::size_t(i)];
    const QStringList keys = wzwThreadKeys(maker, old.number);
    // A miss is reported and numbered by the first key, which is the replacement for old numbers:
    // an unknown DMC 1 is asked about as "DMC   5200".
    const QString& key = keys.front();
    if (const std::optional<FoundThread> found = findFirst(catalogue, keys)) {
      threads.push_back({found->number, found->name, found->colour, old.symbol});
      continue;
    }
    // A refusal returns nothing, dropping the threads already found.
    if (!unknown(key)) return std::nullopt;
    // An accepted unknown thread has no name and is black.
    threads.push_back({key, {}, Black, old.symbol});
  }
  return threads;
}

ChartContents putWzwDesign(const WzwPattern& pattern, const std::vector<WzwDesignThread>& threads,
                           int32_t gridColour, const WzwProgress& progress) {
  ChartContents design;
  putPalette(threads);
  putCells(pattern, design.lines, progress);
  ChartHeader& h = design.header;
  h.version = OldChartVersion;  // like the first charts, a pattern has no footers
  h.holesPerInch = pattern.holesPerInch;
  h.width = int16_t(pattern.width);
  h.height = int16_t(pattern.height);
  h.gridColour = gridColour;
  design.hasBlock = true;
  return design;
}

}  // namespace wz
