#include "settings_store.h"

#include "platform/registry.h"

namespace wz::engine {

std::string readSetting(const std::string& name) {
  return platform::Registry::userStore().read(SettingsKey, name).value_or(std::string());
}

void writeSetting(const std::string& name, const std::string& value) {
  // A store that cannot be written leaves the setting as it was; the caller
  // falls back to its default next time.
  platform::Registry::userStore().write(SettingsKey, name, value);
}

}  // namespace wz::engine
