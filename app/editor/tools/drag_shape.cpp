#include "drag_shape.h"

#include <QString>
#include <algorithm>

#include "editor.h"
#include "editor_host.h"

namespace wz::editor {

void DragShapeTool::press(const CellEvent& e) {
  if (changesDesign()) m_editor.StoreUndo();
  m_dragging = true;
  m_box = {e.column, e.row, e.column + 1, e.row + 1};
  showRubber();
}

void DragShapeTool::move(const CellEvent& e) {
  if (!m_dragging || e.buttons == NoButton) return;
  int c = e.column, r = e.row;
  limit(m_box, c, r);
  if (c <= m_box.DragX1 || r <= m_box.DragY1) return;
  if (c + 1 == m_box.DragX2 && r + 1 == m_box.DragY2) return;
  m_box.DragX2 = c + 1;
  m_box.DragY2 = r + 1;
  showRubber();
  m_editor.host().showInfoText(" " + Str(m_box.width()) + " x " + Str(m_box.height()), 3);
}

void DragShapeTool::release(const CellEvent& e) {
  if (!m_dragging) return;
  m_dragging = false;
  m_editor.host().setRubberBand({});
  const DragBox box = m_box;
  m_box = {};
  finish(e.button, box);
}

// The rubber ellipse lies a quarter cell inside every side of the box, over
// the outer cells of the circle, which reaches all four sides.
void DragShapeTool::showRubber() {
  RubberBand band{RubberBand::Shape::Box, double(m_box.DragX1), double(m_box.DragY1),
                  double(m_box.DragX2),   double(m_box.DragY2), 3};
  if (ellipse()) {
    constexpr double Inset = 0.25;  // cells
    band.shape = RubberBand::Shape::Ellipse;
    band.x1 += Inset;
    band.y1 += Inset;
    band.x2 -= Inset;
    band.y2 -= Inset;
  }
  m_editor.host().setRubberBand(band);
}

}  // namespace wz::editor
