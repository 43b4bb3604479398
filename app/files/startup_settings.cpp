#include "startup_settings.h"

#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "settings_names.h"

namespace wz {

namespace {

int32_t colourSetting(const QString& name, int32_t fallback) {
  const QString text = eng::setting(name);
  return text.isEmpty() ? fallback : settings::toInt32(settings::decimalValue(text));
}

}  // namespace

StartupSettings readStartupSettings() {
  StartupSettings s{};
  s.gridColour = colourSetting(settings::GridColour, settings::DefaultGridColour);
  s.backgroundColour = colourSetting(settings::BackgroundColour, settings::DefaultBackgroundColour);
  eng::SetPalColor(eng::v16(0), eng::v32(s.backgroundColour));
  s.reminderOn = settings::decimalValue(eng::setting(settings::AutoSave)) != 0;
  return s;
}

}  // namespace wz
