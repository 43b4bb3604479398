#include "grid_events.h"

#include <utility>

namespace wz::design {

GridEvents& gridEvents() {
  static GridEvents events;
  return events;
}

void GridEvents::announceCells(const QRect& cells) {
  ++m_stamp;
  if (m_bursts > 0) {
    m_pendingCells |= cells;
    return;
  }
  emit cellsChanged(cells);
}

void GridEvents::announceSize() {
  ++m_stamp;
  if (m_bursts > 0) {
    m_pendingSize = true;
    return;
  }
  emit sizeChanged();
}

GridBurst::GridBurst() { ++gridEvents().m_bursts; }

GridBurst::~GridBurst() {
  GridEvents& events = gridEvents();
  if (--events.m_bursts > 0) return;
  const bool size = std::exchange(events.m_pendingSize, false);
  const QRect cells = std::exchange(events.m_pendingCells, QRect());
  events.m_ending = true;
  if (size) emit events.sizeChanged();
  if (!cells.isEmpty()) emit events.cellsChanged(cells);
  events.m_ending = false;
  emit events.burstEnded();
}

}  // namespace wz::design
