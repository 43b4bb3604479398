/*
 * Stretches a design taller for knitting by mapping every new row to the design row it repeats.
 * KnitRows builds that map once, together with a table of the first new row that each kept design
 * row starts at. moveRowPosition uses the table to carry the row positions of marks. stretchCells
 * copies threads through the map, and stretchKnots and stretchBackStitches move marks or drop
 * them. stretchDesignForKnitting runs all of these on the open grid after taking an undo snapshot
 * and resizing the grid.
 */
#include "knit_stretch.h"

#include <algorithm>
#include <cmath>

#include "back_stitches.h"
#include "editor.h"
#include "french_knots.h"
#include "grid.h"
#include "grid_events.h"

namespace wz::editor {

namespace {

// A ratio that is NaN, infinite, zero or negative becomes 1, so the plan keeps the height and
// every row reads itself.
float usableRatio(float ratio) { return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0f; }

// Heights and source rows are worked out in single precision, as they always
// have been: 1.6 is not exact there, and quotients near a half round the
// other way in double precision (at 1.6 row 12 reads row 8, not 7).
int stretchedHeight(int height, float ratio) {
  const float full = static_cast<float>(height) * ratio;
  // The cap is checked in float before the int cast, so a huge ratio cannot overflow the
  // conversion.
  if (full > MostKnitRows) return MostKnitRows;
  return std::max(0, static_cast<int>(std::nearbyint(full)));
}

}  // namespace

// A negative height counts as 0, which gives no rows and a lastSource of -1.
KnitRows::KnitRows(int height, float ratio) : m_oldHeight(std::max(0, height)) {
  ratio = usableRatio(ratio);
  const int rows = m_oldHeight > 0 ? stretchedHeight(m_oldHeight, ratio) : 0;
  m_source.reserve(static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    // With the default rounding, halves go to even. For example, height 3 at ratio 2 gives sources
    // 0,0,1,2,2,2, because row 1 reads 0.5→0, row 3 reads 1.5→2 and row 5 reads 2.5→2.
    const int s = static_cast<int>(std::nearbyint(static_cast<float>(row) / ratio));
    // The clamp stops a row near the bottom from rounding to one past the design's last row.
    m_source.push_back(std::min(s, m_oldHeight - 1));
  }
  // The first stretched row of each kept design row; a design row the
  // stretch skips (a ratio below 1) starts where the next one does.
  m_first.assign(static_cast<std::size_t>(lastSource() + 2), rows);
  // Walking backwards leaves the smallest new row for each source; the example becomes [0,2,3,6].
  for (int row = rows - 1; row >= 0; --row) m_first[static_cast<std::size_t>(source(row))] = row;
  // Each skipped design row takes the next row's start, which keeps the table non-decreasing so
  // that moveRowPosition can read any row up to lastSource + 1.
  for (int k = lastSource(); k >= 0; --k)
    m_first[std::size_t(k)] = std::min(m_first[std::size_t(k)], m_first[std::size_t(k) + 1]);
}

int KnitRows::firstRowOf(int row) const { return m_first[static_cast<std::size_t>(row)]; }

// Using the [0,2,3,6] plan: y=1 maps to 2, y=1.5 maps to (2+3)/2 = 2.5, the bottom edge y=3 maps
// to 6, and y=3.5 lies below the design and moves by 6−3 to 6.5.
std::optional<float> KnitRows::moveRowPosition(float y) const {
  if (!std::isfinite(y)) return std::nullopt;
  const double halves = std::nearbyint(double(y) * 2);
  if (halves < 0) return static_cast<float>(halves / 2);
  if (halves > 2.0 * m_oldHeight) {
    if (cutsRows()) return std::nullopt;
    return static_cast<float>(halves / 2 + newHeight() - m_oldHeight);
  }
  const int row = static_cast<int>(halves) / 2;
  const bool middle = static_cast<int>(halves) % 2 == 1;
  // A boundary may be lastSource + 1, the bottom edge of the kept rows, but a row middle there
  // lies in cut rows.
  if (row > lastSource() + (middle ? 0 : 1)) return std::nullopt;
  if (!middle) return static_cast<float>(firstRowOf(row));
  return static_cast<float>(firstRowOf(row) + firstRowOf(row + 1)) / 2;
}

int knitThread(const CellHalves& cell) {
  // A cell that is not split gives Color1, even 0 for an empty cell. A split cell falls back to
  // Color2 only when its first half is empty.
  if (cell.Color1 != 0 || cell.Direction == 0) return cell.Color1;
  return cell.Color2;
}

void stretchCells(const KnitRows& rows, int width, const CellReader& read,
                  const FullStitchWriter& write) {
  // Only rows up to the last kept source are read.
  const int height = rows.lastSource() + 1;
  if (width <= 0 || height <= 0) return;
  std::vector<int> threads(static_cast<std::size_t>(width) * std::size_t(height));
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      threads[std::size_t(x) * std::size_t(height) + std::size_t(y)] = knitThread(read(x, y));
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < rows.newHeight(); ++y)
      write(x, y, threads[std::size_t(x) * std::size_t(height) + std::size_t(rows.source(y))]);
}

void stretchKnots(const KnitRows& rows, FrenchKnots& knots) {
  // Items are 1-based and the loop walks from the end, so Remove(i) never shifts an item that has
  // not yet been visited.
  for (int i = knots.count(); i >= 1; --i) {
    const std::optional<float> y = rows.moveRowPosition(knots.Item(i).Y);
    if (y)
      knots.Item(i).Y = *y;
    else
      knots.Remove(i);
  }
}

void stretchBackStitches(const KnitRows& rows, BackStitches& lines) {
  for (int i = lines.count(); i >= 1; --i) {
    const BackStitch& line = lines.Item(i);
    const std::optional<float> y1 = rows.moveRowPosition(line.y1);
    const std::optional<float> y2 = rows.moveRowPosition(line.y2);
    // Equal x ends that now land on one row would give a zero-length stitch, so such a line is
    // dropped.
    if (!y1 || !y2 || (line.x1 == line.x2 && *y1 == *y2)) {
      lines.Remove(i);
      continue;
    }
    BackStitch& moved = lines.Item(i);
    moved.y1 = *y1;
    moved.y2 = *y2;
  }
}

void stretchDesignForKnitting(Editor& editor, const KnitRows& rows) {
  // The snapshot is taken before the resize, so Undo restores the original height as well as the
  // cells.
  editor.StoreUndo();
  const design::GridBurst burst;
  const int width = design::grid().width();
  design::grid().setSize(width, rows.newHeight());
  stretchCells(
      rows, width,
      [](int x, int y) {
        const design::Cell c = design::grid().cell(x, y);
        return CellHalves{c.Color1, c.Color2, c.Direction};
      },
      [](int x, int y, int thread) { design::grid().setFull(x, y, thread); });
  stretchKnots(rows, editor.doc.DesignFrenchKnots);
  stretchBackStitches(rows, editor.doc.DesignBackStitches);
}

}  // namespace wz::editor
