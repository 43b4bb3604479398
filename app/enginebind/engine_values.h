// Passing plain values to engine functions, which take every integer by
// address: eng::SetFull(v16(x), v16(y), v16(colour)).
//
// The temporary lives until the end of the call's full expression, so the
// address stays good for the call. Use a named variable instead where the
// engine writes a value back.
#pragma once

#include <cstdint>

namespace wz::eng {

template <class T>
struct ByAddress {
  T value;
  operator T*() && { return &value; }
};

inline ByAddress<int16_t> v16(int value) { return {static_cast<int16_t>(value)}; }
inline ByAddress<int32_t> v32(int32_t value) { return {value}; }

}  // namespace wz::eng
