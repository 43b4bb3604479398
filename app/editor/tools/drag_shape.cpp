/*
 * Runs the drag that rectangles, circles and area selection share. A press records the start cell
 * and shows the rubber band; each move recomputes the box and redraws only when it changed; a
 * release hands the final box to the subclass's finish; cancelDrag drops the drag without calling
 * it. m_dragging makes moves and releases without a press do nothing.
 */
#include "drag_shape.h"

#include <QString>
#include <algorithm>

#include "editor.h"
#include "editor_host.h"
#include "grid.h"

namespace wz::editor {

void DragShapeTool::press(const CellEvent& e) {
  // The snapshot is taken before anything changes, and only by tools that change the design.
  if (changesDesign()) m_editor.StoreUndo();
  m_dragging = true;
  m_startColumn = e.column;
  m_startRow = e.row;
  m_box = spannedTo(e.column, e.row);
  showRubber();
}

DragBox DragShapeTool::spannedTo(int column, int row) const {
  const ViewState& v = m_editor.view;
  const auto inDesign = [](int cell, int scroll, int bound) {
    // Holds a view cell to design cells 0..bound-1, so with ScrollCol 10 and width 50 it lies in
    // -10..39; the max keeps the upper limit at or above the lower, as std::clamp needs, when
    // bound is 0.
    return std::clamp(cell, -scroll, std::max(-scroll, bound - 1 - scroll));
  };
  const int c1 = inDesign(m_startColumn, v.ScrollCol, design::grid().width());
  const int r1 = inDesign(m_startRow, v.ScrollRow, design::grid().height());
  const int c2 = inDesign(column, v.ScrollCol, design::grid().width());
  const int r2 = inDesign(row, v.ScrollRow, design::grid().height());
  // Start column 5 and mouse column 2 give DragX1 2 and DragX2 6, a width of 4.
  return {std::min(c1, c2), std::min(r1, r2), std::max(c1, c2) + 1, std::max(r1, r2) + 1};
}

void DragShapeTool::move(const CellEvent& e) {
  if (!m_dragging || e.buttons == NoButton) return;
  const DragBox box = spannedTo(e.column, e.row);
  // An unchanged box skips the redraw and the status text.
  if (box == m_box) return;
  m_box = box;
  showRubber();
  m_editor.host().showInfoText(" " + Str(m_box.width()) + " x " + Str(m_box.height()), 3);
}

void DragShapeTool::release(const CellEvent& e) {
  if (!m_dragging) return;
  m_dragging = false;
  m_editor.host().setRubberBand({});
  // The box is copied and cleared first, so finish gets the last box and the next drag starts
  // empty.
  const DragBox box = m_box;
  m_box = {};
  finish(e.button, box);
}

bool DragShapeTool::cancelDrag() {
  if (!m_dragging) return false;
  m_dragging = false;
  m_box = {};
  m_editor.host().setRubberBand({});
  return true;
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
