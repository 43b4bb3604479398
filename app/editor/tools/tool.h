// A drawing tool: a small object that turns the design view's mouse events
// into changes of the design. The editor hands it every event of the view
// while it is the current tool.
#pragma once

#include <QString>
#include <cmath>

namespace wz::editor {

class Editor;

// Mouse buttons as bits.
enum MouseButtons { NoButton = 0, LeftButton = 1, RightButton = 2 };

struct CellEvent {
  double x = 0, y = 0;     // view cells from the view's top-left corner, not clamped
  int button = NoButton;   // the button pressed or released; none for moves
  int buttons = NoButton;  // the buttons held
  bool shift = false;
  // The view cell: the whole parts of (x, y); for moves and releases held
  // to the view's last column and row, and for the drags of tools that keep
  // them inside the view also to its first.
  int column = 0, row = 0;

  static CellEvent at(double x, double y, int button, int buttons, bool shift = false) {
    CellEvent e{x, y, button, buttons, shift};
    e.column = static_cast<int>(std::floor(x));
    e.row = static_cast<int>(std::floor(y));
    return e;
  }
};

class Tool {
 public:
  explicit Tool(Editor& editor) : m_editor(editor) {}
  virtual ~Tool() = default;
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;

  virtual void press(const CellEvent&) {}
  // Every move into another cell, with or without a button.
  virtual void move(const CellEvent&) {}
  virtual void release(const CellEvent&) {}
  virtual void focusLost() {}
  // Whether a drag with a button held keeps its far cell inside the view on
  // every side (lines and shapes), rather than stopping at the view's edge.
  virtual bool dragsInsideView() const { return false; }
  // Escape during a drag: drops it, changing nothing; false when no drag was
  // under way.
  virtual bool cancelDrag() { return false; }
  // Whether every move counts, not only one into another cell.
  virtual bool followsEveryMove() const { return false; }

 protected:
  Editor& m_editor;
};

// Grid-line snapping of points: to the nearest half cell.
inline double nearestHalf(double v) { return 0.5 * std::floor(2 * v + 0.5); }

// A number as the status band shows it: a leading blank when not negative.
inline QString Str(int n) { return n < 0 ? QString::number(n) : ' ' + QString::number(n); }

}  // namespace wz::editor
