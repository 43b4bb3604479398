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

// One line of the file: its text runs from begin to end, its line end (if
// any) from end to next.
struct Line {
  std::size_t begin = 0, end = 0, next = 0;
};

// A line ends in LF, or in one or more CRs with or without an LF after them
// (a store edited on another system, or by an editor that doubled the CR);
// a carriage return inside a value is always written escaped, so a raw one
// is always a line end.
std::vector<Line> splitLines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c != '\n' && c != '\r') {
      ++i;
      continue;
    }
    const std::size_t end = i;
    while (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
    lines.push_back({begin, end, i});
    begin = i;
  }
  if (begin < text.size()) lines.push_back({begin, text.size(), text.size()});
  return lines;
}

std::string textOf(const std::string& text, const Line& line) {
  return text.substr(line.begin, line.end - line.begin);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A key's header: "[name]", blanks around it allowed.
bool parseHeader(const std::string& line, std::string& name) {
  std::size_t first = 0, last = line.size();
  while (first < last && isBlank(line[first])) ++first;
  while (last > first && isBlank(line[last - 1])) --last;
  if (last - first < 2 || line[first] != '[' || line[last - 1] != ']') return false;
  name = line.substr(first + 1, last - first - 2);
  return true;
}

std::string valueLine(const std::string& name, const std::string& value) {
  return escape(name, true) + "=" + escape(value, false);
}

// Where the lines of the first key of that name are: from the line after its
// header up to the next header. Nothing found gives npos.
struct KeyLines {
  std::size_t header = std::string::npos, first = 0, last = 0;
};

KeyLines findKeyLines(const std::string& text, const std::vector<Line>& lines,
                      const std::string& key) {
  KeyLines found;
  std::string name;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!parseHeader(textOf(text, lines[i]), name)) continue;
    if (found.header != std::string::npos) {
      found.last = i;
      return found;
    }
    if (sameName(name, key)) found = {i, i + 1, lines.size()};
  }
  return found;
}

// The line end of line i, so that a file of CR-only or CR LF lines keeps
// them; for the unterminated last line, the one of the line before it, or
// LF when there is none.
std::string lineEndOf(const std::string& text, const std::vector<Line>& lines, std::size_t i) {
  // Only the last line can lack a line end.
  const Line& line = lines[i].next > lines[i].end || i == 0 ? lines[i] : lines[i - 1];
  return line.next > line.end ? text.substr(line.end, line.next - line.end) : "\n";
}

// Adds a line after line i, giving line i a line end first when it is the
// unterminated last line.
std::string insertAfter(const std::string& text, const std::vector<Line>& lines, std::size_t i,
                        const std::string& added) {
  const std::string end = lineEndOf(text, lines, i);
  const Line& after = lines[i];
  if (after.next > after.end)
    return text.substr(0, after.next) + added + end + text.substr(after.next);
  return text + end + added + end;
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
  for (const Line& l : splitLines(text)) {
    const std::string line = textOf(text, l);
    std::string name;
    if (parseHeader(line, name)) {
      keys.push_back({name, {}});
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
    for (const RegistryValue& v : key.values) text += valueLine(v.name, v.value) + "\n";
  }
  return text;
}

std::string withValue(const std::string& text, const std::string& key, const std::string& name,
                      const std::string& value) {
  const std::vector<Line> lines = splitLines(text);
  const KeyLines found = findKeyLines(text, lines, key);
  const std::string added = valueLine(name, value);
  if (found.header == std::string::npos) {
    const std::string header = "[" + key + "]";
    if (lines.empty()) return header + "\n" + added + "\n";
    return insertAfter(text, lines, lines.size() - 1, header) + added +
           lineEndOf(text, lines, lines.size() - 1);
  }
  std::size_t lastText = found.header;
  for (std::size_t i = found.first; i < found.last; ++i) {
    const Line& l = lines[i];
    RegistryValue v;
    if (parseValueLine(textOf(text, l), v) && sameName(v.name, name))  // keeps its letter case
      return text.substr(0, l.begin) + valueLine(v.name, value) + text.substr(l.end);
    if (l.end > l.begin) lastText = i;
  }
  return insertAfter(text, lines, lastText, added);
}

}  // namespace platform::detail
