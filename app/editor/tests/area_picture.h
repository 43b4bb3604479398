// Area blocks drawn as text, one line a row and cells separated by blanks:
// '.' is empty, a number a full stitch of that thread, "a\b" a cell split by
// the falling diagonal and "a/b" one split by the rising diagonal (a is
// Color1, b Color2, '.' an empty half).
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "area_buffer.h"

namespace wz::editor::test {

inline AreaCell parseCell(const std::string& token) {
  const auto colour = [](const std::string& s) { return uint8_t(s == "." ? 0 : std::stoi(s)); };
  const std::size_t split = token.find_first_of("\\/");
  if (split == std::string::npos) return {colour(token), 0, 0};
  return {colour(token.substr(0, split)), colour(token.substr(split + 1)),
          uint8_t(token[split] == '\\' ? 1 : 2)};
}

inline AreaBlock block(std::string_view text) {
  std::istringstream lines{std::string(text)};
  AreaBlock b;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream tokens(line);
    int w = 0;
    for (std::string token; tokens >> token; ++w) b.cells.push_back(parseCell(token));
    if (w == 0) continue;
    b.w = w;
    ++b.h;
  }
  return b;
}

inline std::string cellText(const AreaCell& c) {
  const auto colour = [](int v) { return v ? std::to_string(v) : std::string("."); };
  if (c.Direction == 0) return colour(c.Color1);
  return colour(c.Color1) + (c.Direction == 1 ? "\\" : "/") + colour(c.Color2);
}

inline std::string picture(const AreaBlock& b) {
  std::string text;
  for (int i = 0; i < b.h; ++i) {
    for (int j = 0; j < b.w; ++j) text += (j ? " " : "") + cellText(b.at(i, j));
    text += '\n';
  }
  return text;
}

}  // namespace wz::editor::test
