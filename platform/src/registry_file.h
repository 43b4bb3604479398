// The text form of the registry store:
//
//   [KEY NAME]
//   value name=value text
//
// Backslash escapes keep names and values on one line: \\ \n \r, and \= and
// \[ in names.
#pragma once

#include <string>
#include <vector>

namespace platform::detail {

struct RegistryValue {
  std::string name;
  std::string value;
};

struct RegistryKey {
  std::string name;
  std::vector<RegistryValue> values;
};

std::vector<RegistryKey> parseRegistry(const std::string& text);
std::string formatRegistry(const std::vector<RegistryKey>& keys);

bool sameName(const std::string& a, const std::string& b);  // ASCII case folded

}  // namespace platform::detail
