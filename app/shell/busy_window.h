// The hourglass and a disabled main window while a file is read or written,
// both given back on every path.
#pragma once

#include <QApplication>
#include <QWidget>

namespace wz {

class BusyWindow {
 public:
  explicit BusyWindow(QWidget* window) : m_window(window) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_window) m_window->setEnabled(false);
  }
  ~BusyWindow() { release(); }
  BusyWindow(const BusyWindow&) = delete;
  BusyWindow& operator=(const BusyWindow&) = delete;
  void release() {
    if (m_released) return;
    m_released = true;
    QApplication::restoreOverrideCursor();
    if (m_window) m_window->setEnabled(true);
  }

 private:
  QWidget* m_window;
  bool m_released = false;
};

}  // namespace wz
