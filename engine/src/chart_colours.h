// The colours renderers give a palette index.
#pragma once

#include <cstdint>

#include "palette_store.h"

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

}  // namespace wz::engine
