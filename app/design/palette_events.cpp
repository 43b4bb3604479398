/*
 * Keeps the palette's one announcer: announce emits paletteChanged at once outside bursts, or else
 * sets a single pending flag, which the outermost PaletteBurst's end emits once, before
 * burstEnded.
 */
#include "palette_events.h"

#include <utility>

namespace wz::design {

PaletteEvents& paletteEvents() {
  static PaletteEvents events;
  return events;
}

void PaletteEvents::announce() {
  if (m_count.announcesNow())
    emit paletteChanged();
  else
    m_pending = true;
}

PaletteBurst::PaletteBurst() { paletteEvents().m_count.begin(); }

PaletteBurst::~PaletteBurst() {
  PaletteEvents& events = paletteEvents();
  const bool ended = events.m_count.end([&events] {
    if (std::exchange(events.m_pending, false)) emit events.paletteChanged();
  });
  if (ended) emit events.burstEnded();
}

}  // namespace wz::design
