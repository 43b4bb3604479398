// Mouse events on the design view at fractional view cells, sent as a hand
// on a mouse sends them.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "design_view.h"
#include "main_window.h"

namespace wz::test {

// Sends mouse events to the window's design view, with positions given in view cells rather than
// pixels.
class DesignMouse {
 public:
  explicit DesignMouse(Mainform& w) : m_w(w) {}

  void send(QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held,
            Qt::KeyboardModifiers mods = {}) {
    // The zoom is read at each send, so x 2.5 at 8 pixels per cell lands on pixel 20.
    const double z = m_w.editor().view.ZoomPixels;
    const QPointF at(x * z, y * z);
    QMouseEvent e(type, at, m_w.designView()->mapToGlobal(at), button, held, mods);
    QApplication::sendEvent(m_w.designView(), &e);
  }
  void press(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    // A press lists its own button as held; a release lists none.
    send(QEvent::MouseButtonPress, x, y, b, b, m);
  }
  void moveTo(double x, double y, Qt::MouseButtons held = Qt::LeftButton) {
    // A move changes no button and only lists the ones held.
    send(QEvent::MouseMove, x, y, Qt::NoButton, held);
  }
  void release(double x, double y, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers m = {}) {
    send(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton, m);
  }
  void click(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    press(x, y, b, m);
    release(x, y, b, m);
  }
  // Passes through every cell on the way.
  void drag(double x1, double y1, double x2, double y2, Qt::MouseButton b = Qt::LeftButton) {
    press(x1, y1, b);
    // Twice the longer span plus one: from (0,0) to (3,1) gives 8 steps of 0.375 cells in x,
    // always under one cell.
    const int steps = 2 * int(std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1);
    for (int i = 1; i <= steps; ++i)
      moveTo(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps, b);
    // The release comes at the end point, after the last move.
    release(x2, y2, b);
  }

 private:
  Mainform& m_w;
};

}  // namespace wz::test
