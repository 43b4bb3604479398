// Moving about the design view: its scroll bars and home button, the mouse
// wheel over it, and the zoom lists of the tool bar and the Display menu.
// It keeps the view state's scroll position and zoom, and has the view
// laid out and redrawn through the owner's hooks.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <functional>

#include "app_state.h"
#include "editor.h"

namespace platform {
class ActionBar;
class Tool;
}  // namespace platform

namespace wz {

class DesignArea;
class DesignPipeline;

class ViewNavigation : public QObject {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<void()> redraw;              // the whole view drawn again
    std::function<void(int tool)> selectTool;  // a tool chosen as its command does
  };

  ViewNavigation(const AppState& state, editor::Editor& editor, DesignArea& area,
                 DesignPipeline& pipeline, platform::ActionBar& bar, Hooks hooks);

  // Fills both zoom lists (10 to 500) and picks the entry of the start zoom.
  void fillZoomList();
  // A scroll bar's change: the view moves and is redrawn (an armed paste
  // tool is dropped first).
  void scrollChanged(Qt::Orientation orientation, int value);
  // The scroll box being dragged: the range of cells the view will show.
  void scrollDragged(Qt::Orientation orientation, int value);
  // The mouse wheel over the view: scrolls down and up, with Shift (or a
  // sideways wheel) left and right; with Ctrl it steps through the zoom list
  // keeping the cell under the mouse (`cellAt`, in view cells) in place.
  void wheelTurned(QPoint angleDelta, Qt::KeyboardModifiers modifiers, QPointF cellAt);
  // The view's first column and row; not redrawn.
  void scrollTo(int column, int row);
  // Back to the design's top-left corner; not redrawn.
  void goHome();

 private:
  void connectControls();
  void comboChanged(platform::Tool* tool);
  // Zoom list entry `index` becomes the zoom of the view and of both lists;
  // the view is laid out again, not redrawn.
  void setZoomIndex(int index);
  void zoomAround(int steps, QPointF cellAt);

  const AppState& m_state;
  editor::Editor& m_editor;
  DesignArea& m_area;
  DesignPipeline& m_pipeline;
  platform::ActionBar& m_bar;
  Hooks m_hooks;
  // What the wheel turned short of a whole cell or zoom step, kept for the
  // next turn so that fine-grained wheels and touchpads add up.
  int m_wheelScrollRest[2] = {0, 0};
  int m_wheelZoomRest = 0;
};

}  // namespace wz
