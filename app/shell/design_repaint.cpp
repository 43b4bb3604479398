/*
 * Gathers the grid's and palette's change signals and turns them into the smallest repaint, once
 * no burst of changes is running. Pending work is the union of changed cells plus size, palette
 * and drawing flags; show() takes and clears all of it before choosing a layout, a full redraw,
 * one cell's paint, or nothing. redrawn() records the write stamps, so a change already shown by a
 * later redraw is not drawn again.
 */
#include "design_repaint.h"

#include "grid.h"
#include "grid_events.h"
#include "palette_events.h"

namespace wz {

DesignRepaint::DesignRepaint(Actions actions) : m_do(std::move(actions)) {
  design::GridEvents& grid = design::gridEvents();
  connect(&grid, &design::GridEvents::cellsChanged, this, &DesignRepaint::cellsChanged);
  connect(&grid, &design::GridEvents::sizeChanged, this, &DesignRepaint::sizeChanged);
  connect(&grid, &design::GridEvents::burstEnded, this, &DesignRepaint::showWhenSettled);
  design::PaletteEvents& palette = design::paletteEvents();
  connect(&palette, &design::PaletteEvents::paletteChanged, this, &DesignRepaint::paletteChanged);
  connect(&palette, &design::PaletteEvents::burstEnded, this, &DesignRepaint::showWhenSettled);
}

void DesignRepaint::cellsChanged(const QRect& cells) {
  // Changed cells merge into their bounding rectangle: single cells (2, 2) and (5, 3) become a 4 x
  // 2 rectangle, which takes the redraw path instead of the one-cell paint.
  m_cells |= cells;
  showWhenSettled();
}

void DesignRepaint::sizeChanged() {
  m_size = true;
  showWhenSettled();
}

void DesignRepaint::paletteChanged() {
  m_palette = true;
  showWhenSettled();
}

namespace {

// The sum of both stamps serves as one count of writes, compared against the count taken at the
// last redraw.
quint64 writes() { return design::gridEvents().stamp() + design::paletteEvents().stamp(); }

}  // namespace

void DesignRepaint::redrawn() {
  m_redrawnAt = writes();
  m_drawing = false;
}

void DesignRepaint::drawingChanged() {
  m_drawing = true;
  showWhenSettled();
}

void DesignRepaint::showWhenSettled() {
  if (design::gridEvents().bursting() || design::paletteEvents().bursting()) return;
  if (m_cells.isEmpty() && !m_size && !m_palette && !m_drawing) return;
  show();
}

void DesignRepaint::show() {
  // The pending work is cleared before the ready check, so changes arriving while the view is not
  // ready are dropped, not kept for later.
  const QRect cells = std::exchange(m_cells, QRect());
  const bool size = std::exchange(m_size, false), palette = std::exchange(m_palette, false);
  const bool drawing = std::exchange(m_drawing, false);
  if (!m_do.ready()) return;
  // A redraw made after the last write already shows it; a layout is never
  // left out, as a redraw before it drew the view at its old size.
  if (!size && !drawing && writes() == m_redrawnAt) return;
  if (size) m_do.layout();
  if (size || palette || drawing) {
    m_do.redraw();
    return;
  }
  const QRect shown = m_do.shownCells();
  // One cell is painted only when it lies in the shown cells, at its place in the view, as erased
  // when the grid no longer uses it.
  if (cells.width() == 1 && cells.height() == 1) {
    if (!shown.contains(cells.topLeft())) return;
    const int x = cells.left(), y = cells.top();
    m_do.paintCell(x - shown.left(), y - shown.top(), !design::grid().isUsed(x, y));
    return;
  }
  // A larger change redraws the view only when it overlaps the shown cells.
  if (shown.intersects(cells)) m_do.redraw();
}

}  // namespace wz
