// Full and half stitches: a press or a drag sets (left button) or empties
// (right button) every cell passed over.
#include "editor.h"
#include "editor_host.h"
#include "grid.h"
#include "tool.h"
#include "tool_table.h"

namespace wz::editor {

namespace {

class StitchTool : public Tool {
 public:
  using Tool::Tool;
  void press(const CellEvent& e) override {
    m_editor.StoreUndo();
    paint(e.button, e.column, e.row);
  }
  void move(const CellEvent& e) override {
    if (e.buttons != NoButton && m_editor.view.CellPaintReady) paint(e.buttons, e.column, e.row);
  }

 private:
  void paint(int button, int column, int row) {
    const ViewState& v = m_editor.view;
    column = std::min(column, design::grid().width() - 1 - v.ScrollCol);
    row = std::min(row, design::grid().height() - 1 - v.ScrollRow);
    if (column < 0 || row < 0) return;
    const int x = v.ScrollCol + column, y = v.ScrollRow + row;
    if ((button & LeftButton) && v.CellPaintReady) stitch(x, y);
    const bool erase = button & RightButton;
    if (erase) design::grid().setFull(x, y, 0);
  }

  // The half-stitch tools keep the cell's other half: a new first half moves
  // an earlier first colour into the second half.
  void stitch(int x, int y) {
    const int colour = m_editor.tools.CurrentColour;
    switch (m_editor.tools.CurrentTool) {
      case FullTool:
        design::grid().setFull(x, y, colour);
        break;
      case HalfTopRightTool:
      case HalfLowerRightTool:
        design::grid().setDirection(x, y, m_editor.tools.CurrentTool);
        design::grid().setColor2(x, y, colour);
        break;
      case HalfTopLeftTool:
      case HalfLowerLeftTool: {
        const int direction = m_editor.tools.CurrentTool == HalfTopLeftTool ? 2 : 1;
        const design::Cell now = design::grid().cell(x, y);
        if (now.Direction != direction) {
          design::grid().setDirection(x, y, direction);
          design::grid().setColor2(x, y, now.Color1);
        }
        design::grid().setColor1(x, y, colour);
        break;
      }
      default:
        break;
    }
  }
};

}  // namespace

std::unique_ptr<Tool> makeStitchTool(Editor& e) { return std::make_unique<StitchTool>(e); }

}  // namespace wz::editor
