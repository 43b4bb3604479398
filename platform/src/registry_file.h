// The text form of the registry store:
//
//   [KEY NAME]
//   value name=value text
//
// Backslash escapes keep names and values on one line: \\ \n \r, and \= and
// \[ in names. The file may have been edited by hand: a line ends in LF, CR
// LF, CR CR LF or CR alone, and blanks around a key's header are allowed.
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

// The store's text with one value set: the line that holds it is rewritten
// (the first of that name in the first key of that name, as a reader finds
// it), or a line is added to the key, or the key is added at the end. Every
// other byte stays, lines the reader does not understand included.
std::string withValue(const std::string& text, const std::string& key, const std::string& name,
                      const std::string& value);

bool sameName(const std::string& a, const std::string& b);  // ASCII case folded

}  // namespace platform::detail
