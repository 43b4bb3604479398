// The grid's announcement of its changes, for what shows the design's cells
// or its size. Every write of the grid announces the cells it touched; the
// writes inside a GridBurst announce once, when the outermost burst ends: the
// size first, if it changed, then the union of the cells touched, so a fill,
// a paste or a load repaints once.
#pragma once

#include <QObject>
#include <QRect>

#include "burst_count.h"
#include "palette_events.h"

namespace wz::design {

class GridEvents : public QObject {
  Q_OBJECT
 public:
  // cellsChanged(cells) now, or at the end of the bursts under way.
  void announceCells(const QRect& cells);
  // sizeChanged now, or at the end of the bursts under way.
  void announceSize();
  // Whether a GridBurst is under way or announcing its end.
  bool bursting() const { return m_count.bursting(); }
  // Counts the writes announced, in bursts or not.
  quint64 stamp() const { return m_count.stamp(); }

 signals:
  // The cells of the rectangle, in design cells, may hold other stitches.
  void cellsChanged(const QRect& cells);
  // The design's bounds were set (changed or not): the view lays itself out
  // again, at the corner the grid's origin and the view's scroll now hold.
  void sizeChanged();
  // The outermost burst ended, after its announcements (if any).
  void burstEnded();

 private:
  friend class GridBurst;
  BurstCount m_count;
  QRect m_pendingCells;
  bool m_pendingSize = false;
};

// The design's one grid's announcements.
GridEvents& gridEvents();

class GridBurst {
 public:
  GridBurst();
  ~GridBurst();
  GridBurst(const GridBurst&) = delete;
  GridBurst& operator=(const GridBurst&) = delete;
};

// The grid's and the palette's changes made while it lasts, announced when
// it ends: the palette's first, then the grid's, so what follows both sees
// them together.
class DesignBurst {
 private:
  GridBurst m_grid;
  PaletteBurst m_palette;
};

}  // namespace wz::design
