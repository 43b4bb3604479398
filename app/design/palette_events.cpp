#include "palette_events.h"

namespace wz::design {

PaletteEvents& paletteEvents() {
  static PaletteEvents events;
  return events;
}

void PaletteEvents::announce() {
  if (m_bursts > 0) {
    m_pending = true;
    return;
  }
  emit paletteChanged();
}

PaletteBurst::PaletteBurst() { ++paletteEvents().m_bursts; }

PaletteBurst::~PaletteBurst() {
  PaletteEvents& events = paletteEvents();
  if (--events.m_bursts > 0 || !events.m_pending) return;
  events.m_pending = false;
  emit events.paletteChanged();
}

}  // namespace wz::design
