// One thread of the design's palette, as typed values.
#pragma once

#include <QString>
#include <cstdint>

namespace wz::design {

struct Thread {
  QString number;  // the maker's number, at most 19 Latin-1 characters kept
  QString name;    // at most 49 kept
  int32_t colour = 0;
  int16_t symbol = 0;  // a character code of the symbol font
  int32_t symbolColour = 0;
  int16_t strands = 2;  // 1 to 3; others are clamped when written
  QString comment;      // at most 255 kept
  bool inUse = false;   // valid after markUsedColours; never written by setThread
  bool operator==(const Thread&) const = default;
};

}  // namespace wz::design
