/*
 * Reads the grid colour, the cloth colour and the reminder switch through their setting rows, and
 * gives the cloth colour to the design palette before returning them.
 */
#include "startup_settings.h"

#include "palette.h"
#include "settings_names.h"

namespace wz {

StartupSettings readStartupSettings() {
  StartupSettings s{};
  s.gridColour = settings::whole(settings::GridColour);
  s.backgroundColour = settings::whole(settings::BackgroundColour);
  design::palette().setClothColour(s.backgroundColour);
  s.reminderOn = settings::number(settings::AutoSave) != 0;
  return s;
}

}  // namespace wz
