// French knots and beads: a click or a drag places one in the current colour
// (snapped to the half-cell raster); the right button deletes one.
#include <utility>

#include "editor.h"
#include "editor_host.h"
#include "tool.h"
#include "tool_table.h"

namespace wz::editor {

namespace {

constexpr int16_t BeadFlag = -1, KnotFlag = 0;

class MarkTool : public Tool {
 public:
  MarkTool(Editor& e, bool bead) : Tool(e), m_bead(bead) {}

  void press(const CellEvent& e) override {
    m_editor.StoreUndo();
    place(e.button, e.x, e.y);
  }
  void move(const CellEvent& e) override {
    if (e.buttons != NoButton) place(e.buttons, e.column + 0.5, e.row + 0.5);
  }
  // The marks placed are on the view already (drawn as placed), so they are
  // announced once, at the end of the drag.
  void release(const CellEvent&) override {
    if (std::exchange(m_placed, false)) m_editor.doc.collectionsReplaced();
  }

 private:
  void place(int button, double p, double q) {
    const double x = p + m_editor.view.ScrollCol, y = q + m_editor.view.ScrollRow;
    FrenchKnots& marks = m_editor.doc.DesignFrenchKnots;
    const int16_t flag = m_bead ? BeadFlag : KnotFlag;
    if (button & RightButton) {
      if (marks.DeleteAtCoords(float(x), float(y), flag, m_editor.view.KnotRadius))
        m_editor.doc.collectionsReplaced();
      return;
    }
    m_editor.host().drawMarkPreview(nearestHalf(p), nearestHalf(q), m_bead);
    marks.Add({}, float(x), float(y), m_editor.tools.CurrentColour, flag);
    m_placed = true;
  }

  bool m_bead;
  bool m_placed = false;
};

}  // namespace

std::unique_ptr<Tool> makeKnotTool(Editor& e) { return std::make_unique<MarkTool>(e, false); }
std::unique_ptr<Tool> makeBeadTool(Editor& e) { return std::make_unique<MarkTool>(e, true); }

}  // namespace wz::editor
