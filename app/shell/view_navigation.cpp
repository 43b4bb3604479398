/*
 * Ties the design area's scroll bars, home button and wheel signal, and the action bar's zoom
 * lists, to the editor's view state. A scroll bar change writes ScrollCol or ScrollRow, moves the
 * grid origin and redraws. A zoom list change writes ZoomPixels and has the pipeline lay the view
 * out again before the redraw. The wheel either sets a scroll bar's value, so that scrolling runs
 * through scrollChanged, or zooms around the cell under the mouse. Part-turns are carried between
 * events in the rest fields.
 */
#include "view_navigation.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "action_bar.h"
#include "design_area.h"
#include "design_pipeline.h"
#include "design_view.h"
#include "grid.h"
#include "tool_selection.h"
#include "tool_table.h"
#include "view_layout.h"

namespace wz {

namespace {

// The list labels run 10..500, and an entry's index plus 3 is its zoom in pixels. The start index
// 5 gives ZoomPixels 8, and the whole list spans 3..52 pixels.
constexpr int ZoomEntries = 50, ZoomStartIndex = 5, ZoomIndexToPixels = 3;
constexpr int WheelNotch = 120;  // one notch of a mouse wheel, in eighths of a degree

const QString ZoomList = QStringLiteral("btnZoom");

}  // namespace

ViewNavigation::ViewNavigation(const AppState& state, editor::Editor& editor, DesignArea& area,
                               DesignPipeline& pipeline, platform::ActionBar& bar, Hooks hooks)
    : m_state(state),
      m_editor(editor),
      m_area(area),
      m_pipeline(pipeline),
      m_bar(bar),
      m_hooks(std::move(hooks)) {
  connectControls();
}

void ViewNavigation::connectControls() {
  connect(m_area.hScroll, &QScrollBar::valueChanged, this,
          [this](int v) { scrollChanged(Qt::Horizontal, v); });
  connect(m_area.vScroll, &QScrollBar::valueChanged, this,
          [this](int v) { scrollChanged(Qt::Vertical, v); });
  connect(m_area.hScroll, &QScrollBar::sliderMoved, this,
          [this](int v) { scrollDragged(Qt::Horizontal, v); });
  connect(m_area.vScroll, &QScrollBar::sliderMoved, this,
          [this](int v) { scrollDragged(Qt::Vertical, v); });
  connect(m_area.home, &QToolButton::clicked, this, [this] {
    goHome();
    m_hooks.redraw();
  });
  connect(m_area.view, &DesignView::wheelTurned, this, &ViewNavigation::wheelTurned);
  connect(&m_bar, &platform::ActionBar::comboSelectionChanged, this, &ViewNavigation::comboChanged);
}

void ViewNavigation::fillZoomList() {
  // Blocking the bar's signals keeps each cleared and refilled list from reaching comboChanged and
  // redrawing.
  const QSignalBlocker quiet(&m_bar);
  for (platform::Tool* t : m_bar.tools(ZoomList)) {
    t->comboClear();
    for (int i = 1; i <= ZoomEntries; ++i) t->comboAdd(QString::number(i * 10));
    t->setComboIndex(ZoomStartIndex);
    t->setEnabled(true);
  }
}

void ViewNavigation::comboChanged(platform::Tool* tool) {
  // Ignores other tools, disabled lists, and index -1, which a cleared list reports.
  if (tool->name() != ZoomList || !tool->enabled() || tool->comboIndex() < 0) return;
  setZoomIndex(tool->comboIndex());
  m_hooks.redraw();
}

void ViewNavigation::setZoomIndex(int index) {
  m_editor.view.ZoomPixels = static_cast<int16_t>(index + ZoomIndexToPixels);
  {
    const QSignalBlocker quiet(&m_bar);  // the other list follows without a second redraw
    for (platform::Tool* list : m_bar.tools(ZoomList)) list->setComboIndex(index);
  }
  // The pipeline works out the view's cells again at the new zoom; the redraw is left to the
  // caller.
  m_pipeline.LayoutDesignView();
}

void ViewNavigation::scrollChanged(Qt::Orientation orientation, int value) {
  int16_t& scroll =
      orientation == Qt::Horizontal ? m_editor.view.ScrollCol : m_editor.view.ScrollRow;
  // A value the view state already holds changes nothing and draws nothing.
  if (value == scroll) return;
  scroll = static_cast<int16_t>(value);
  // The grid's origin follows the new top-left cell before anything is drawn.
  design::grid().setOrigin(m_editor.view.ScrollCol, m_editor.view.ScrollRow);
  QScrollBar* bar = orientation == Qt::Horizontal ? m_area.hScroll : m_area.vScroll;
  // Disabling a bar ends a drag of its thumb, which would freeze the range
  // text at the first step; a dragged bar sends no clicks to hold off.
  const bool dragged = bar->isSliderDown();
  if (!dragged) bar->setEnabled(false);
  // An armed paste tool is swapped for the full tool before the view moves under it.
  if (m_editor.tools.CurrentTool == editor::PasteTool) m_hooks.selectTool(editor::FullTool);
  m_hooks.redraw();
  if (!dragged) bar->setEnabled(true);
}

void ViewNavigation::scrollDragged(Qt::Orientation orientation, int value) {
  const int span = orientation == Qt::Horizontal ? m_editor.view.ViewCols : m_editor.view.ViewRows;
  // For example, value 30 with 40 columns in view shows "30 - 69".
  ShowInfoText(m_bar, QStringLiteral("  %1 - %2").arg(value).arg(value + span - 1));
}

void ViewNavigation::wheelTurned(QPoint angleDelta, Qt::KeyboardModifiers modifiers,
                                 QPointF cellAt) {
  const int delta = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
  // Turns that come before the window is ready are dropped.
  if (delta == 0 || !m_state.WindowReady) return;
  if (modifiers & Qt::ControlModifier) {
    m_wheelZoomRest += delta;
    // Part-turns add up. A touchpad sending 40 three times reaches 120, which is one step; a total
    // of -30 stays as the rest, because division truncates toward zero.
    const int steps = m_wheelZoomRest / WheelNotch;
    m_wheelZoomRest -= steps * WheelNotch;
    if (steps != 0) zoomAround(steps, cellAt);
    return;
  }
  // A purely sideways wheel scrolls across even without Shift.
  const bool sideways = (modifiers & Qt::ShiftModifier) || angleDelta.y() == 0;
  QScrollBar* bar = sideways ? m_area.hScroll : m_area.vScroll;
  // Kept in 120ths of a cell, so that fine turns add up exactly. Turning the
  // wheel away from the user shows what lies above (or to the left).
  int& rest = m_wheelScrollRest[sideways ? 0 : 1];
  // One notch away from the user (delta 120) at 8 cells per notch gives rest -960. That is cells =
  // -8, so the view scrolls up 8.
  rest -= delta * wheelCellsPerNotch(m_editor.view.ZoomPixels, QApplication::wheelScrollLines());
  const int cells = rest / WheelNotch;
  rest -= cells * WheelNotch;
  const int target = std::clamp(bar->value() + cells, bar->minimum(), bar->maximum());
  if (target == bar->value()) {
    // Once the bar is at its end, what is left over is dropped so that a later turn back isn't
    // eaten by it.
    if (cells != 0) rest = 0;  // at the end: nothing is owed for later
    return;
  }
  // setValue emits valueChanged, so the move and redraw happen through scrollChanged.
  bar->setValue(target);  // moves and redraws the view as the bar's own change does
}

void ViewNavigation::zoomAround(int steps, QPointF cellAt) {
  const QList<platform::Tool*> lists = m_bar.tools(ZoomList);
  // Nothing happens until the lists exist and are enabled, which fillZoomList does.
  if (lists.isEmpty() || !lists.first()->enabled()) return;
  const int zoom = m_editor.view.ZoomPixels;
  // For example, zoom 8 with one step up gives index 6, which is 9 pixels. The clamp to 0..49
  // holds the zoom within 3..52.
  const int index = std::clamp(zoom - ZoomIndexToPixels + steps, 0, ZoomEntries - 1);
  // At either end of the list the zoom can't change, so the view stays where it is.
  if (index + ZoomIndexToPixels == zoom) return;
  // Both the design position and its pixel offset are taken at the old zoom, before setZoomIndex
  // changes it.
  const QPointF designAt(m_editor.view.ScrollCol + cellAt.x(),
                         m_editor.view.ScrollRow + cellAt.y());
  const QPointF pixel = cellAt * zoom;
  setZoomIndex(index);
  const int now = m_editor.view.ZoomPixels;
  // The scroll maxima are read only after setZoomIndex has had the view laid out at the new zoom.
  scrollTo(anchoredScroll(designAt.x(), pixel.x(), now, m_area.hScroll->maximum()),
           anchoredScroll(designAt.y(), pixel.y(), now, m_area.vScroll->maximum()));
  m_hooks.redraw();
}

void ViewNavigation::scrollTo(int column, int row) {
  m_editor.view.GhostStale = true;
  m_pipeline.scrollTo(column, row);
}

// Unlike the home button's handler, this does not redraw.
void ViewNavigation::goHome() { scrollTo(0, 0); }

}  // namespace wz
