// The colours renderers give a palette index.
#pragma once

#include <cstdint>

#include "palette_store.h"
#include "platform/rgb.h"

namespace wz::engine {

inline int32_t clothColour() { return color(0); }

// Blocks: 0 = thread colour, anything else = alternative colour; index 0 is
// always the cloth.
inline int32_t blockColour(int index, int mode) {
  if (index == 0) return clothColour();
  return mode == 0 ? color(index) : symbolColor(index);
}

// Symbols: 1 = alternative colour, anything else = the text colour (black).
inline int32_t symbolInk(int index, int mode) { return mode == 1 ? symbolColor(index) : 0; }

// Block colours of all 256 byte values a cell may hold, in Qt's pixel form,
// looked up once per drawing instead of once per cell.
struct BlockColourTable {
  explicit BlockColourTable(int mode) {
    for (int i = 0; i < 256; ++i)
      qrgb[i] = platform::toQRgb(blockColour(static_cast<int8_t>(i), mode));
  }
  QRgb operator[](int8_t index) const { return qrgb[static_cast<uint8_t>(index)]; }
  QRgb qrgb[256];
};

}  // namespace wz::engine
