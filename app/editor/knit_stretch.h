// The stretch that makes up for knitting tension: a knitted stitch is wider
// than it is tall, so the design's rows are repeated to make it taller by the
// ratio of stitches up to stitches across. Pure logic apart from
// stretchDesignForKnitting, which applies a plan to the open design.
#pragma once

#include <optional>
#include <vector>

#include "cell_halves.h"

namespace wz {
class BackStitches;
class FrenchKnots;
}  // namespace wz

namespace wz::editor {

class Editor;

// The most rows a design can have.
inline constexpr int MostKnitRows = 999;

// Which rows of the design become which rows of the stretched one.
class KnitRows {
 public:
  // The plan for a design `height` rows high stretched by `ratio` (a ratio
  // that is not a positive number counts as 1). The new height is height x
  // ratio to the nearest row (halves to even), at most MostKnitRows.
  KnitRows(int height, float ratio);

  int oldHeight() const { return m_oldHeight; }
  int newHeight() const { return static_cast<int>(m_source.size()); }
  // Whether the cap cuts rows of the design off its bottom.
  bool cutsRows() const { return m_oldHeight > 0 && lastSource() < m_oldHeight - 1; }
  // The design row that row `row` (0..newHeight - 1) of the stretched design
  // repeats: row / ratio to the nearest (halves to even), never past the
  // design's last row.
  int source(int row) const { return m_source[static_cast<std::size_t>(row)]; }
  // The last design row that is kept.
  int lastSource() const { return m_source.empty() ? -1 : m_source.back(); }

  // Where a row position in grid-line coordinates goes, taken to the
  // half-cell grid first: a row boundary k to the top of the first row that
  // design row k fills, the middle of a row to the middle of the rows it
  // fills. Positions above the design stay; positions below it move with
  // the design's bottom edge. Nothing for a position in rows the cap cuts.
  std::optional<float> moveRowPosition(float y) const;

 private:
  // The first stretched row filled by design row `row` or a later one.
  int firstRowOf(int row) const;

  int m_oldHeight;
  std::vector<int> m_source;
  std::vector<int> m_first;  // per kept design row, and one past the last
};

// The thread a cell keeps when it becomes a full stitch: its first colour,
// or the second half's thread when only that half is stitched.
int knitThread(const CellHalves& cell);

// Writes the stretched cells: every cell of every new row a full stitch of
// the thread its source cell keeps. All cells are read before any is
// written, so `write` may change the cells `read` reads.
using FullStitchWriter = std::function<void(int column, int row, int thread)>;
void stretchCells(const KnitRows& rows, int width, const CellReader& read,
                  const FullStitchWriter& write);

// Moves knots and beads, and the ends of backstitches, with their rows.
// Marks in cut rows are removed, as are backstitches that either lose an end
// or shrink to a point.
void stretchKnots(const KnitRows& rows, FrenchKnots& knots);
void stretchBackStitches(const KnitRows& rows, BackStitches& lines);

// Stretches the open design by plan `rows`: first the undo snapshot (so Undo
// brings the design back as it was), then the new height, the cells, the
// knots and beads and the backstitches.
void stretchDesignForKnitting(Editor& editor, const KnitRows& rows);

}  // namespace wz::editor
