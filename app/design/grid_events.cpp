/*
 * Keeps the grid's one announcer and sends each cell or size announcement either straight to its
 * signal or into pending state while a GridBurst is open. The outermost burst's end emits the
 * size, then the union of cells, then burstEnded.
 */
#include "grid_events.h"

#include <utility>

namespace wz::design {

GridEvents& gridEvents() {
  static GridEvents events;
  return events;
}

// While held, rectangles are merged by union: an empty pending rect merged with (3,4,1,1) becomes
// that cell.
void GridEvents::announceCells(const QRect& cells) {
  if (m_count.announcesNow())
    emit cellsChanged(cells);
  else
    m_pendingCells |= cells;
}

void GridEvents::announceSize() {
  if (m_count.announcesNow())
    emit sizeChanged();
  else
    m_pendingSize = true;
}

GridBurst::GridBurst() { gridEvents().m_count.begin(); }

GridBurst::~GridBurst() {
  GridEvents& events = gridEvents();
  const bool ended = events.m_count.end([&events] {
    const bool size = std::exchange(events.m_pendingSize, false);
    const QRect cells = std::exchange(events.m_pendingCells, QRect());
    if (size) emit events.sizeChanged();
    if (!cells.isEmpty()) emit events.cellsChanged(cells);
  });
  // burstEnded follows every outermost end, even one with nothing pending.
  if (ended) emit events.burstEnded();
}

}  // namespace wz::design
