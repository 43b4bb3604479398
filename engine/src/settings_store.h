// The program's named settings, kept under one fixed key of the registry
// store. Names are found in any letter case.
#pragma once

#include <string>

namespace wz::engine {

inline constexpr const char* SettingsKey = "SOFTWARE\\PELLINOR\\SETTINGS";

// The value's text, empty when the key or the value does not exist.
std::string readSetting(const std::string& name);
void writeSetting(const std::string& name, const std::string& value);

}  // namespace wz::engine
