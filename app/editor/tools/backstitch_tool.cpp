// Backstitches: a left drag lays one line between half-cell points; a right
// click deletes the first line under the pointer, or else the nearest line
// within reach of it.
#include <QString>
#include <algorithm>

#include "editor.h"
#include "editor_host.h"
#include "tool.h"
#include "tool_table.h"

namespace wz::editor {

namespace {

// How near a line a right click must be, beyond an exact hit, to delete it:
// this many pixels, or the pen's width when wider.
constexpr double DeleteReachPixels = 3;

QString pointText(double v) { return QString::number(v + 1, 'f', 1); }

class BackStitchDrawer : public Tool {
 public:
  using Tool::Tool;

  // A right click that deletes nothing takes no snapshot, so Undo still
  // brings back the line deleted before it.
  void press(const CellEvent& e) override {
    if (e.button == RightButton) {
      deleteAt(e.x + m_editor.view.ScrollCol, e.y + m_editor.view.ScrollRow);
      return;
    }
    m_editor.StoreUndo();
    if (e.button != LeftButton) return;
    m_dragging = true;
    m_x1 = m_x2 = nearestHalf(e.x);
    m_y1 = m_y2 = nearestHalf(e.y);
    showRubber();
  }

  // The end is the grid or half-cell point nearest the pointer, wherever in
  // the cell it is, so it does not depend on the side the pointer came from.
  void move(const CellEvent& e) override {
    if (!m_dragging || e.buttons != LeftButton) return;
    const double x = nearestHalf(e.x), y = nearestHalf(e.y);
    if (x == m_x2 && y == m_y2) return;
    m_x2 = x;
    m_y2 = y;
    showRubber();
    m_editor.host().showInfoText(" (" + pointText(m_x1) + ") , (" + pointText(m_y1) + ") -> (" +
                                     pointText(m_x2) + ") , (" + pointText(m_y2) + ")",
                                 1);
  }

  bool followsEveryMove() const override { return m_dragging; }

  void release(const CellEvent& e) override {
    if (!m_dragging || e.button != LeftButton) return;
    m_dragging = false;
    m_x2 = nearestHalf(e.x);
    m_y2 = nearestHalf(e.y);
    m_editor.host().setRubberBand({});
    const int sc = m_editor.view.ScrollCol, sr = m_editor.view.ScrollRow;
    m_editor.addBackStitch(m_x1 + sc, m_y1 + sr, m_x2 + sc, m_y2 + sr,
                           m_editor.tools.CurrentColour);
    m_editor.doc.collectionsReplaced();
  }

 private:
  void showRubber() {
    m_editor.host().setRubberBand({RubberBand::Shape::Line, m_x1, m_y1, m_x2, m_y2, 3});
  }

  void deleteAt(double x, double y) {
    const int position = lineAt(float(x), float(y));
    if (position == 0) return;
    m_editor.StoreUndo();
    m_editor.doc.DesignBackStitches.Remove(position);
    m_editor.doc.collectionsReplaced();
  }

  // The first line HitTest picks at (x, y); else the nearest within reach
  // (the first of equally near ones); 0 for none.
  int lineAt(float x, float y) const {
    const BackStitches& lines = m_editor.doc.DesignBackStitches;
    for (int i = 1; i <= lines.count(); ++i)
      if (lines.Item(i).HitTest(x, y)) return i;
    const ViewState& v = m_editor.view;
    double nearest = std::max(DeleteReachPixels, v.backStitchPenPixels()) / v.ZoomPixels;
    int found = 0;
    for (int i = 1; i <= lines.count(); ++i) {
      const double d = lines.Item(i).distanceTo(x, y);
      if (d < nearest || (found == 0 && d == nearest)) {
        nearest = d;
        found = i;
      }
    }
    return found;
  }

  bool m_dragging = false;
  double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;  // view grid-line coordinates
};

}  // namespace

std::unique_ptr<Tool> makeBackStitchTool(Editor& e) {
  return std::make_unique<BackStitchDrawer>(e);
}

}  // namespace wz::editor
