// Flood fill: the connected cells of the clicked cell's thread (or the
// empty cells around an empty one) become full stitches; backstitches are
// walls. Only cells the view shows are filled.
#include <QRgb>
#include <algorithm>
#include <vector>

#include "editor.h"
#include "editor_host.h"
#include "flood_fill.h"
#include "grid.h"
#include "grid_events.h"
#include "palette.h"
#include "platform/rgb.h"
#include "platform/surface.h"
#include "tool.h"
#include "tool_table.h"

namespace wz::editor {

namespace {

constexpr int32_t WallColour = 0x00FF00;  // green: neither candidate nor filled

class FloodFiller : public Tool {
 public:
  using Tool::Tool;

  void press(const CellEvent& e) override {
    m_editor.StoreUndo();
    FloodFill(m_editor, m_editor.designColumn(e.column), m_editor.designRow(e.row));
    if (!e.shift) m_editor.host().selectTool(FullTool);
  }
};

// The cells a fill from a cell of `target` may take: those holding it in
// either half, or for an empty start cell the empty cells.
bool fillsOver(const design::Cell& c, int target) {
  if (target != 0) return c.Color1 == target || c.Color2 == target;
  return c.Color1 == 0 && c.Color2 == 0;
}

// The fill's map has two pixels a cell, so that a backstitch along a grid
// line lies between cells instead of on them: view cell (i, j) is pixel
// (2i + 1, 2j + 1) and grid line L is pixel 2L. The pixel between two
// candidate cells joins them, and a line along the grid line there cuts
// them apart. A line through cell middles (ends on half cells) covers the
// cells it crosses, and a diagonal one is a wall of pixels that touch at
// corners, which the 4-connected fill cannot pass.
class FillMap {
 public:
  FillMap(int columns, int rows)
      : m_columns(columns),
        m_rows(rows),
        m_handle(platform::createSurface(2 * columns + 1, 2 * rows + 1)),
        m_map(*platform::surfaceFor(m_handle)) {}
  ~FillMap() { platform::releaseSurface(m_handle); }
  FillMap(const FillMap&) = delete;
  FillMap& operator=(const FillMap&) = delete;

  platform::SurfaceHandle handle() const { return m_handle; }

  // Marks the view's candidate cells, joined to their candidate neighbours
  // on the left and above.
  template <class IsCandidate>
  void markCandidates(IsCandidate isCandidate) {
    std::vector<char> above(std::size_t(m_columns), 0);
    for (int j = 0; j < m_rows; ++j) {
      QRgb* cells = m_map.row(2 * j + 1);
      QRgb* joins = m_map.row(2 * j);
      bool left = false;
      for (int i = 0; i < m_columns; ++i) {
        const bool here = isCandidate(i, j);
        if (here) {
          cells[2 * i + 1] = Candidate;
          if (left) cells[2 * i] = Candidate;
          if (above[std::size_t(i)]) joins[2 * i + 1] = Candidate;
        }
        left = here;
        above[std::size_t(i)] = here;
      }
    }
  }

  // Fills the candidates joined to cell (i, j); false when it is no candidate.
  bool fillFrom(int i, int j) {
    return m_map.floodFill(2 * i + 1, 2 * j + 1, platform::Red, platform::Black);
  }
  bool filled(int i, int j) const { return m_map.pixel(2 * i + 1, 2 * j + 1) == platform::Black; }

 private:
  static constexpr QRgb Candidate = platform::toQRgb(platform::Red);

  int m_columns, m_rows;
  platform::SurfaceHandle m_handle;
  platform::Surface& m_map;
};

}  // namespace

// Stops at the last cell the view shows and at the design's edge, so no
// hidden stitch is made.
void FloodFill(Editor& editor, int x, int y) {
  const ViewState& v = editor.view;
  const int columns = std::min<int>(v.ViewCols, design::grid().width() - v.ScrollCol);
  const int rows = std::min<int>(v.ViewRows, design::grid().height() - v.ScrollRow);
  const int i0 = x - v.ScrollCol, j0 = y - v.ScrollRow;
  if (i0 < 0 || j0 < 0 || i0 >= columns || j0 >= rows) return;
  const int target = design::grid().cell(x, y).Color1;
  FillMap map(columns, rows);
  map.markCandidates([&](int i, int j) {
    return fillsOver(design::grid().cell(v.ScrollCol + i, v.ScrollRow + j), target);
  });
  editor.doc.DesignBackStitches.Draw(map.handle(), design::threadLook(), 2, v.ScrollCol,
                                     v.ScrollRow, 1, WallColour);
  if (!map.fillFrom(i0, j0)) return;
  const design::GridBurst burst;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i)
      if (map.filled(i, j))
        design::grid().setFull(v.ScrollCol + i, v.ScrollRow + j, editor.tools.CurrentColour);
}

std::unique_ptr<Tool> makeFloodFillTool(Editor& e) { return std::make_unique<FloodFiller>(e); }

}  // namespace wz::editor
