// The value rules both stitch collections share: which colour indices name a
// thread, which coordinates a design can hold, and rounding to whole cells.
#pragma once

#include <cmath>
#include <cstdint>

namespace wz {

// Palette entries 1..90 are threads; 0 is the cloth. Per-colour tables have
// one slot per thread.
inline constexpr int ThreadSlots = 90;

inline bool isThreadIndex(int index) { return index >= 1 && index <= ThreadSlots; }

// A coordinate must survive the trip to the 16-bit cell numbers used by the
// area commands and the bounds, so it is finite and within -32768..32767.
inline bool isDesignCoordinate(double v) {
  return std::isfinite(v) && v >= -32768.0 && v <= 32767.0;
}

// The nearest whole number, halves to the even neighbour, held to the 16-bit
// range (a float outside it would not convert).
inline int16_t nearestWhole(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= -32768.0)) return INT16_MIN;
  if (r > 32767.0) return INT16_MAX;
  return static_cast<int16_t>(r);
}

}  // namespace wz
