// What the editor asks of the window that shows the design: drawing on the
// view, the status band's info text, the tool bar's check marks. The main
// window implements it; tests use a recording one.
#pragma once

#include <QString>

#include "paste_preview.h"

namespace wz::editor {

// A figure that follows the mouse during a drag, drawn over the view's
// picture (never into it), in view cells.
struct RubberBand {
  enum class Shape { None, Box, Ellipse, Line };
  Shape shape = Shape::None;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // box corners, or line ends
  int penPixels = 3;
  bool operator==(const RubberBand&) const = default;
};

class EditorHost {
 public:
  virtual ~EditorHost() = default;
  virtual void redrawDesign() = 0;
  virtual void drawGridLines() = 0;
  // The status band's info field; `style` is its display style.
  virtual void showInfoText(const QString& text, int style) = 0;
  virtual void setRubberBand(const RubberBand& band) = 0;
  // A knot or bead drawn on the view at (x, y) view cells until the next redraw.
  virtual void drawMarkPreview(double x, double y, bool bead) = 0;
  // Makes `tool` the current tool, with its cursor and check mark.
  virtual void selectTool(int tool) = 0;
  // An undo snapshot was taken: the Undo tools become available.
  virtual void undoStored() = 0;
  // The hourglass pointer while true.
  virtual void setBusy(bool busy) = 0;
  // The paste preview over the view's picture (taken off when not shown).
  virtual void setGhost(const GhostOverlay& /*ghost*/) {}
  // Shows the area menu for the selection in editor.selection at the mouse
  // and returns when it has closed (its command, if any, has run).
  virtual void popUpAreaMenu() {}
};

}  // namespace wz::editor
