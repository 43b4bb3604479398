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

quint64 writes() { return design::gridEvents().stamp() + design::paletteEvents().stamp(); }

}  // namespace

void DesignRepaint::redrawn() { m_redrawnAt = writes(); }

void DesignRepaint::showWhenSettled() {
  if (design::gridEvents().bursting() || design::paletteEvents().bursting()) return;
  if (m_cells.isEmpty() && !m_size && !m_palette) return;
  show();
}

void DesignRepaint::show() {
  const QRect cells = std::exchange(m_cells, QRect());
  const bool size = std::exchange(m_size, false), palette = std::exchange(m_palette, false);
  // A redraw made after the last write already shows it (and was laid out).
  if (!m_do.ready() || writes() == m_redrawnAt) return;
  if (size) m_do.layout();
  const QRect shown = m_do.shownCells();
  if (!size && !palette && cells.width() == 1 && cells.height() == 1) {
    if (!shown.contains(cells.topLeft())) return;
    const int x = cells.left(), y = cells.top();
    m_do.paintCell(x - shown.left(), y - shown.top(), !design::grid().isUsed(x, y));
    return;
  }
  if (size || palette || shown.intersects(cells)) m_do.redraw();
}

}  // namespace wz
