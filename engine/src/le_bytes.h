// Little-endian loads and stores for the engine's fixed byte layouts.
#pragma once

#include <cstdint>
#include <cstring>

namespace wz::engine {

// Low byte first, reinterpreted through uint16_t: bytes 0x34 0x12 give 0x1234, and 0xFF 0xFF give
// -1.
inline int16_t loadI16(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

inline int32_t loadI32(const uint8_t* p) {
  // Each byte is widened before shifting, so the top byte's shift by 24 stays within unsigned
  // range.
  const uint32_t v =
      uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  return static_cast<int32_t>(v);
}

inline void storeI16(uint8_t* p, int16_t value) {
  const auto v = static_cast<uint16_t>(value);
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

inline void storeI32(uint8_t* p, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  // Writes the low byte first, the inverse of loadI32.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace wz::engine
