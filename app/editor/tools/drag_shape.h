// The drag shared by rectangles, circles and area selection: from the first
// cell, the shape grows only to the right and downward; a shape one cell wide
// or high comes from a click without a drag.
#pragma once

#include "tool.h"

namespace wz::editor {

struct DragBox {
  int DragX1 = 0, DragY1 = 0;  // the first cell
  int DragX2 = 0, DragY2 = 0;  // the cell just beyond the last one
  int width() const { return DragX2 - DragX1; }
  int height() const { return DragY2 - DragY1; }
};

class DragShapeTool : public Tool {
 public:
  using Tool::Tool;
  void press(const CellEvent& e) override;
  void move(const CellEvent& e) override;
  void release(const CellEvent& e) override;

 protected:
  // Whether the press takes an undo snapshot (a selection changes nothing).
  virtual bool changesDesign() const { return true; }
  virtual bool ellipse() const { return false; }
  // The largest extent the box may reach from its first cell.
  virtual void limit(const DragBox& box, int& column, int& row) const {
    (void)box, (void)column, (void)row;
  }
  virtual void finish(int button, const DragBox& box) = 0;

 private:
  void showRubber();
  bool m_dragging = false;
  DragBox m_box;
};

}  // namespace wz::editor
