#include "palette_events.h"

#include <utility>

namespace wz::design {

PaletteEvents& paletteEvents() {
  static PaletteEvents events;
  return events;
}

void PaletteEvents::announce() {
  ++m_stamp;
  if (m_bursts > 0) {
    m_pending = true;
    return;
  }
  emit paletteChanged();
}

PaletteBurst::PaletteBurst() { ++paletteEvents().m_bursts; }

PaletteBurst::~PaletteBurst() {
  PaletteEvents& events = paletteEvents();
  if (--events.m_bursts > 0) return;
  events.m_ending = true;
  if (std::exchange(events.m_pending, false)) emit events.paletteChanged();
  events.m_ending = false;
  emit events.burstEnded();
}

}  // namespace wz::design
