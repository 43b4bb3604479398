// Select area and paste: a selection opens the area menu; the paste tool
// shows the area buffer under the mouse and stamps it where it is clicked.
#include <algorithm>

#include "area_copy_paste.h"
#include "drag_shape.h"
#include "editor.h"
#include "editor_host.h"
#include "tool.h"
#include "tool_table.h"

namespace wz::editor {

namespace {

class AreaSelector : public DragShapeTool {
 public:
  using DragShapeTool::DragShapeTool;

 protected:
  bool changesDesign() const override { return false; }

  // The box stays on the view while the menu is open; a menu closed without
  // a command goes back to full stitches.
  void finish(int, const DragBox& box) override {
    EditorHost& host = m_editor.host();
    m_editor.selection = {box.DragX1, box.DragY1, box.DragX2, box.DragY2, true};
    host.setRubberBand({RubberBand::Shape::Box, double(box.DragX1), double(box.DragY1),
                        double(box.DragX2), double(box.DragY2), 3});
    host.popUpAreaMenu();
    host.setRubberBand({});
    m_editor.view.GhostStale = true;
    if (!m_editor.selection.bNothingHappened) return;
    m_editor.selection.bNothingHappened = false;
    host.selectTool(FullTool);
    host.redrawDesign();
  }
};

class Paster : public Tool {
 public:
  using Tool::Tool;

  void press(const CellEvent& e) override {
    if (!m_editor.tools.bSomething_To_Paste) return;
    if (!m_editor.takeMoveSnapshot()) m_editor.StoreUndo();
    EditorHost& host = m_editor.host();
    host.setBusy(true);
    PasteArea(m_editor, e.column, e.row);
    host.setBusy(false);
    if (!e.shift) host.selectTool(FullTool);
  }

  void move(const CellEvent& e) override {
    if (e.buttons == NoButton && m_editor.tools.bSomething_To_Paste)
      m_editor.MoveGhost(e.column, e.row);
  }
};

}  // namespace

std::unique_ptr<Tool> makeSelectAreaTool(Editor& e) { return std::make_unique<AreaSelector>(e); }
std::unique_ptr<Tool> makePasteTool(Editor& e) { return std::make_unique<Paster>(e); }

}  // namespace wz::editor
