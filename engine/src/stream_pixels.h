// Writing finished pixels to a picture bigger than the cache.
#pragma once

#include <QRgb>
#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wz::engine {

// Copies `count` pixels to `to` with stores that go past the cache: an
// ordinary store first reads the line it lands in, which for a picture too
// big for the cache doubles what a redraw moves to and from memory. Call
// finishStreaming before anything reads the pixels back.
inline void streamPixels(QRgb* to, const QRgb* from, int count) {
  int i = 0;
#if defined(__SSE2__)
  for (; i < count && (reinterpret_cast<std::uintptr_t>(to + i) & 15) != 0; ++i) to[i] = from[i];
  for (; i + 4 <= count; i += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + i),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
#endif
  std::copy(from + i, from + count, to + i);
}

// Orders the streamed stores before whatever comes next.
inline void finishStreaming() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace wz::engine
