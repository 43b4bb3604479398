// The design view follows the design's announcements, so no command or tool
// repaints after changing the grid, its size or the palette: a cell that
// changed alone is painted at once, more cells or the palette redraw the
// view once, and a new size (or a design brought back at another corner)
// lays the view out (scroll bars and rulers) before the redraw. Changes made
// inside a design::DesignBurst are shown once, when the last burst ends; a
// redraw the code made itself after the last write is not made again,
// unless the layout it needed is still owed.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>

namespace wz {

class DesignRepaint : public QObject {
 public:
  struct Actions {
    // Whether the window shows the design yet.
    std::function<bool()> ready;
    // The design cells the view shows, partial ones included.
    std::function<QRect()> shownCells;
    std::function<void(int column, int row, bool erased)> paintCell;
    std::function<void()> layout;
    std::function<void()> redraw;
  };
  explicit DesignRepaint(Actions actions);
  // The whole view was just drawn from the design as it now is.
  void redrawn();
  // The document's colours or collections changed: the whole view is drawn
  // again, once the grid's and the palette's bursts under way have ended,
  // so a design brought back is laid out before it is drawn.
  void drawingChanged();

 private:
  void cellsChanged(const QRect& cells);
  void sizeChanged();
  void paletteChanged();
  // Shows what was gathered, unless a burst is still under way.
  void showWhenSettled();
  void show();

  Actions m_do;
  QRect m_cells;
  bool m_size = false, m_palette = false, m_drawing = false;
  // The design's writes counted at the last whole redraw.
  quint64 m_redrawnAt = 0;
};

}  // namespace wz
