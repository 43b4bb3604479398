// The palette's announcement of its changes, for what shows the palette.
// Every write of the typed palette announces; the writes inside a
// PaletteBurst announce once, when the outermost burst ends, so a palette
// loaded or sorted thread by thread repaints once.
#pragma once

#include <QObject>

namespace wz::design {

class PaletteEvents : public QObject {
  Q_OBJECT
 public:
  // paletteChanged now, or at the end of the bursts under way.
  void announce();

 signals:
  // A thread, the count, an in-use mark or the cloth colour changed.
  void paletteChanged();

 private:
  friend class PaletteBurst;
  int m_bursts = 0;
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
