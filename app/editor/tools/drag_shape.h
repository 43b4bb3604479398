// The drag shared by rectangles, circles and area selection: the box spanned
// by the cell pressed and the cell the mouse is over, in any direction, held
// inside the design.
#pragma once

#include "tool.h"

namespace wz::editor {

struct DragBox {
  int DragX1 = 0, DragY1 = 0;  // the top-left cell
  int DragX2 = 0, DragY2 = 0;  // the cell just beyond the bottom-right one
  int width() const { return DragX2 - DragX1; }
  int height() const { return DragY2 - DragY1; }
  bool operator==(const DragBox&) const = default;
};

class DragShapeTool : public Tool {
 public:
  using Tool::Tool;
  void press(const CellEvent& e) override;
  void move(const CellEvent& e) override;
  void release(const CellEvent& e) override;
  bool dragsInsideView() const override { return true; }
  bool cancelDrag() override;

 protected:
  // Whether the press takes an undo snapshot (a selection changes nothing).
  virtual bool changesDesign() const { return true; }
  virtual bool ellipse() const { return false; }
  virtual void finish(int button, const DragBox& box) = 0;

 private:
  // The box from the pressed cell to view cell (column, row), held inside the design.
  DragBox spannedTo(int column, int row) const;
  void showRubber();
  bool m_dragging = false;
  int m_startColumn = 0, m_startRow = 0;
  DragBox m_box;
};

}  // namespace wz::editor
