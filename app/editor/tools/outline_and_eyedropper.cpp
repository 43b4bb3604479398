// The automatic outline and the eyedropper: one click each on a stitched cell.
#include "auto_outline.h"
#include "editor.h"
#include "editor_host.h"
#include "grid.h"
#include "palette.h"
#include "tool.h"
#include "tool_table.h"

namespace wz::editor {

namespace {

class Outliner : public Tool {
 public:
  using Tool::Tool;

  void press(const CellEvent& e) override {
    m_editor.StoreUndo();
    const int x0 = m_editor.designColumn(e.column), y0 = m_editor.designRow(e.row);
    if (design::grid().cell(x0, y0).Color1 == 0) return;
    m_editor.host().setBusy(true);
    const ViewState& v = m_editor.view;
    const OutlineWindow window{v.ScrollCol,
                               v.ScrollRow,
                               v.ViewCols,
                               v.ViewRows,
                               design::grid().width(),
                               design::grid().height()};
    auto read = [](int x, int y) {
      const design::Cell c = design::grid().cell(x, y);
      return CellHalves{c.Color1, c.Color2, c.Direction};
    };
    for (const OutlineEdge& edge : AutoOutline(read, window, x0, y0, e.button))
      m_editor.addBackStitch(edge.x1, edge.y1, edge.x2, edge.y2, m_editor.tools.CurrentColour);
    m_editor.doc.collectionsReplaced();
    m_editor.host().setBusy(false);
  }
};

// Takes the thread of the clicked cell as the current colour: its first
// half, or its second half when only that is stitched.
class Eyedropper : public Tool {
 public:
  using Tool::Tool;

  void press(const CellEvent& e) override {
    const design::Cell c =
        design::grid().cell(m_editor.designColumn(e.column), m_editor.designRow(e.row));
    const int thread = c.Color1 != 0 ? c.Color1 : c.Color2;
    if (thread < 1 || thread > design::palette().count()) return;
    m_editor.tools.CurrentColour = static_cast<int16_t>(thread);
    m_editor.host().selectTool(FullTool);
  }
};

}  // namespace

std::unique_ptr<Tool> makeOutlineTool(Editor& e) { return std::make_unique<Outliner>(e); }
std::unique_ptr<Tool> makeEyedropperTool(Editor& e) { return std::make_unique<Eyedropper>(e); }

}  // namespace wz::editor
