// The palette's announcement of its changes, for what shows the palette.
// Every write of the typed palette announces; the writes inside a
// PaletteBurst announce once, when the outermost burst ends, so a palette
// loaded or sorted thread by thread repaints once.
#pragma once

#include <QObject>

#include "burst_count.h"

namespace wz::design {

class PaletteEvents : public QObject {
  Q_OBJECT
 public:
  // paletteChanged now, or at the end of the bursts under way.
  void announce();
  // Whether a PaletteBurst is under way or announcing its end.
  bool bursting() const { return m_count.bursting(); }
  // Counts the writes announced, in bursts or not.
  quint64 stamp() const { return m_count.stamp(); }

 signals:
  // A thread, the count, an in-use mark or the cloth colour changed.
  void paletteChanged();
  // The outermost burst ended, after its announcement (if any).
  void burstEnded();

 private:
  friend class PaletteBurst;
  BurstCount m_count;
  bool m_pending = false;
};

// The design's one palette's announcements.
PaletteEvents& paletteEvents();

class PaletteBurst {
 public:
  PaletteBurst();
  ~PaletteBurst();
  PaletteBurst(const PaletteBurst&) = delete;
  PaletteBurst& operator=(const PaletteBurst&) = delete;
};

}  // namespace wz::design
