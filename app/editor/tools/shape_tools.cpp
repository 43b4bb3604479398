// Rectangles and circles in the four shape modes: filled or hollow
// stitches, beads in every cell, or backstitches along the outline. The
// right button empties or deletes instead.
#include <cmath>

#include "drag_shape.h"
#include "editor.h"
#include "editor_host.h"
#include "grid.h"
#include "platform/raster.h"
#include "tool_table.h"

namespace wz::editor {

namespace {

// The box in design cells: columns L..R-1, rows T..B-1; as grid lines L..R, T..B.
struct DesignBox {
  int L, T, R, B;
};

DesignBox designBox(const Editor& e, const DragBox& b) {
  const int sc = e.view.ScrollCol, sr = e.view.ScrollRow;
  return {b.DragX1 + sc, b.DragY1 + sr, b.DragX2 + sc, b.DragY2 + sr};
}

// A rectangle by the shape mode; colour 0 empties or deletes.
void drawRectangle(Editor& e, const DesignBox& b, int colour) {
  const int mode = e.tools.ShapeMode;
  if (mode == Filled || mode == Hollow) {
    design::grid().block(b.L, b.R - 1, b.T, b.B - 1, colour, mode == Filled);
  } else if (mode == Beads && colour != 0) {
    for (int x = b.L; x < b.R; ++x)
      for (int y = b.T; y < b.B; ++y)
        e.doc.DesignFrenchKnots.Add({}, x + 0.5f, y + 0.5f, static_cast<int16_t>(colour), -1);
  } else if (mode == Beads) {
    e.doc.DesignFrenchKnots.DeleteFromArea(b.L, b.T, b.R, b.B);
  } else if (colour != 0) {
    e.addBackStitch(b.L, b.T, b.R, b.T, colour);
    e.addBackStitch(b.L, b.T, b.L, b.B, colour);
    e.addBackStitch(b.L, b.B, b.R, b.B, colour);
    e.addBackStitch(b.R, b.T, b.R, b.B, colour);
  } else {
    e.doc.DesignBackStitches.DeleteFromArea(b.L, b.T, b.R, b.B);
  }
}

// The grid announces its stitches itself; the beads and backstitches a
// shape added or deleted are announced as a change of the collections.
void announceMarks(Editor& e) {
  if (e.tools.ShapeMode != Filled && e.tools.ShapeMode != Hollow) e.doc.collectionsReplaced();
}

int colourFor(const Editor& e, int button) {
  return button == RightButton ? 0 : e.tools.CurrentColour;
}

class RectangleDrawer : public DragShapeTool {
 public:
  using DragShapeTool::DragShapeTool;

 protected:
  void finish(int button, const DragBox& box) override {
    drawRectangle(m_editor, designBox(m_editor, box), colourFor(m_editor, button));
    announceMarks(m_editor);
  }
};

class CircleDrawer : public DragShapeTool {
 public:
  using DragShapeTool::DragShapeTool;

 protected:
  bool ellipse() const override { return true; }
  void finish(int button, const DragBox& box) override {
    const int colour = colourFor(m_editor, button);
    const int mode = m_editor.tools.ShapeMode;
    if (box.width() < 3 || (mode == BackStitchOutline && colour == 0))
      drawRectangle(m_editor, designBox(m_editor, box), colour);
    else if (mode == BackStitchOutline)
      backStitchCircle(box, colour);
    else if (mode == Beads)
      beadCircle(box, colour);
    else {
      const DesignBox b = designBox(m_editor, box);
      design::grid().circle(b.L, b.T, b.R - 1, b.B - 1, colour, mode == Filled);
    }
    announceMarks(m_editor);
  }

 private:
  // A bead in the middle of every cell a filled circle stitches; the right
  // button deletes the knots and beads on those cells instead.
  void beadCircle(const DragBox& box, int colour) {
    const DesignBox b = designBox(m_editor, box);
    FrenchKnots& marks = m_editor.doc.DesignFrenchKnots;
    platform::ellipseCells(box.width(), box.height(), false, [&](int i, int j) {
      const int x = b.L + i, y = b.T + j;
      if (colour != 0)
        marks.Add({}, x + 0.5f, y + 0.5f, static_cast<int16_t>(colour), -1);
      else
        marks.DeleteFromArea(x, y, x + 1, y + 1);
    });
  }

  // Forty backstitches joining points 9 degrees apart.
  void backStitchCircle(const DragBox& box, int colour) {
    const double w = box.width(), h = box.height();
    const double cx = std::floor(box.DragX1 + (w - 1) / 2),
                 cy = std::floor(box.DragY1 + (h - 1) / 2);
    const double rx = (w - 1) / 2, ry = (h - 1) / 2;
    const int sc = m_editor.view.ScrollCol, sr = m_editor.view.ScrollRow;
    auto point = [&](int degrees) {
      const double a = degrees * M_PI / 180;
      return std::pair{rx * std::cos(a) + cx + sc, ry * std::sin(a) + cy + sr};
    };
    for (int degrees = 0; degrees < 360; degrees += 9) {
      const auto [x1, y1] = point(degrees);
      const auto [x2, y2] = point(degrees + 9);
      m_editor.addBackStitch(x1, y1, x2, y2, colour);
    }
  }
};

}  // namespace

std::unique_ptr<Tool> makeRectangleTool(Editor& e) { return std::make_unique<RectangleDrawer>(e); }
std::unique_ptr<Tool> makeCircleTool(Editor& e) { return std::make_unique<CircleDrawer>(e); }

}  // namespace wz::editor
