// Flood fill: the connected cells of the clicked cell's thread (or the
// empty cells around an empty one) become full stitches; backstitches are
// walls. Only cells the view shows are filled.
#include <algorithm>

#include "design_engine.h"
#include "editor.h"
#include "editor_host.h"
#include "flood_fill.h"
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
    m_editor.host().redrawDesign();
    if (!e.shift) m_editor.host().selectTool(FullTool);
  }
};

}  // namespace

// The fill's map has one pixel per view cell. It stops at the last cell the
// view shows and at the design's edge, so no hidden stitch is made.
void FloodFill(Editor& editor, int x, int y) {
  const ViewState& v = editor.view;
  const int lastColumn = std::min<int>(v.ViewCols, eng::boundsX() - v.ScrollCol) - 1;
  const int lastRow = std::min<int>(v.ViewRows, eng::boundsY() - v.ScrollRow) - 1;
  if (x - v.ScrollCol > lastColumn || y - v.ScrollRow > lastRow) return;
  const platform::SurfaceHandle work = platform::createSurface(v.ViewCols + 5, v.ViewRows + 5);
  eng::floodFillPrepare(work, x, y, lastColumn, lastRow);
  editor.doc.DesignBackStitches.Draw(work, 1, v.ScrollCol, v.ScrollRow, 1, WallColour);
  eng::floodFillEnd(work, x, y, lastColumn, lastRow, editor.tools.CurrentColour);
  platform::releaseSurface(work);
}

std::unique_ptr<Tool> makeFloodFillTool(Editor& e) { return std::make_unique<FloodFiller>(e); }

}  // namespace wz::editor
