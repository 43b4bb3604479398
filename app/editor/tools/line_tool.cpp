// Straight lines of full stitches between two cells.
#include <QString>

#include "editor.h"
#include "editor_host.h"
#include "grid.h"
#include "tool.h"
#include "tool_table.h"

namespace wz::editor {

namespace {

class LineDrawer : public Tool {
 public:
  using Tool::Tool;

  void press(const CellEvent& e) override {
    m_editor.StoreUndo();
    m_dragging = true;
    m_button = e.button;
    m_x1 = m_x2 = e.column;
    m_y1 = m_y2 = e.row;
    showRubber();
  }

  void move(const CellEvent& e) override {
    if (!m_dragging || e.buttons == NoButton) return;
    m_x2 = e.column;
    m_y2 = e.row;
    showRubber();
    m_editor.host().showInfoText(QStringLiteral(" %1,%2 -> %3,%4")
                                     .arg(m_x1 + 1)
                                     .arg(m_y1 + 1)
                                     .arg(e.column + 1)
                                     .arg(e.row + 1),
                                 1);
  }

  // The editor holds the release's cell on the view, on every side.
  void release(const CellEvent& e) override {
    if (m_dragging) finish(e.button, e.column, e.row);
  }

  bool dragsInsideView() const override { return true; }

  // The line is kept as drawn so far, with the button that began it.
  void focusLost() override {
    if (m_dragging) finish(m_button, m_x2, m_y2);
  }

 private:
  void showRubber() {
    m_editor.host().setRubberBand(
        {RubberBand::Shape::Line, m_x1 + 0.5, m_y1 + 0.5, m_x2 + 0.5, m_y2 + 0.5, 5});
  }

  void finish(int button, int column, int row) {
    m_dragging = false;
    m_editor.host().setRubberBand({});
    const int sc = m_editor.view.ScrollCol, sr = m_editor.view.ScrollRow;
    design::grid().line(m_x1 + sc, m_y1 + sr, column + sc, row + sr,
                        button == RightButton ? 0 : m_editor.tools.CurrentColour);
  }

  bool m_dragging = false;
  int m_button = LeftButton;
  int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;  // view cells
};

}  // namespace

std::unique_ptr<Tool> makeLineTool(Editor& e) { return std::make_unique<LineDrawer>(e); }

}  // namespace wz::editor
