#include "registry_file.h"

#include <cctype>

namespace platform::detail {

namespace {

std::string escape(const std::string& text, bool isName) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '=':
        out += isName ? "\\=" : "=";
        break;
      case '[':
        out += isName ? "\\[" : "[";
        break;
      default:
        out += c;
    }
  }
  return out;
}

char unescaped(char c) {
  switch (c) {
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    default:
      return c;
  }
}

// Splits "name=value" at the first '=' that is not escaped.
bool parseValueLine(const std::string& line, RegistryValue& out) {
  std::string* target = &out.name;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      *target += unescaped(line[++i]);
    } else if (c == '=' && target == &out.name) {
      target = &out.value;
    } else {
      *target += c;
    }
  }
  return target == &out.value;
}

// Lines end in LF or CR LF (a store edited on another system); a carriage
// return inside a value is always written escaped.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::vector<RegistryKey> parseRegistry(const std::string& text) {
  std::vector<RegistryKey> keys;
  for (const std::string& line : splitLines(text)) {
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      keys.push_back({line.substr(1, line.size() - 2), {}});
      continue;
    }
    RegistryValue value;
    if (!keys.empty() && parseValueLine(line, value)) keys.back().values.push_back(value);
  }
  return keys;
}

std::string formatRegistry(const std::vector<RegistryKey>& keys) {
  std::string text;
  for (const RegistryKey& key : keys) {
    text += "[" + key.name + "]\n";
    for (const RegistryValue& v : key.values)
      text += escape(v.name, true) + "=" + escape(v.value, false) + "\n";
  }
  return text;
}

}  // namespace platform::detail
