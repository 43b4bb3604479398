#include "startup_settings.h"

#include "engine.h"
#include "engine_values.h"
#include "settings_names.h"

namespace wz {

StartupSettings readStartupSettings() {
  StartupSettings s{};
  s.gridColour = settings::whole(settings::GridColour);
  s.backgroundColour = settings::whole(settings::BackgroundColour);
  eng::SetPalColor(eng::v16(0), eng::v32(s.backgroundColour));
  s.reminderOn = settings::number(settings::AutoSave) != 0;
  return s;
}

}  // namespace wz
