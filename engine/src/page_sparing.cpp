#include "page_sparing.h"

#include <algorithm>
#include <cstring>

namespace wz::engine {

namespace {

const uint8_t ZeroPage[SparePageBytes] = {};

// Calls step(offset, length) for each page-sized piece of n bytes.
template <typename Step>
void byPages(std::size_t n, Step step) {
  for (std::size_t at = 0; at < n; at += SparePageBytes) step(at, std::min(SparePageBytes, n - at));
}

}  // namespace

bool allZero(const uint8_t* bytes, std::size_t n) {
  for (std::size_t at = 0; at < n; at += SparePageBytes) {
    const std::size_t length = std::min(SparePageBytes, n - at);
    if (std::memcmp(bytes + at, ZeroPage, length) != 0) return false;
  }
  return true;
}

void zeroSparingPages(uint8_t* bytes, std::size_t n) {
  byPages(n, [&](std::size_t at, std::size_t length) {
    if (!allZero(bytes + at, length)) std::memset(bytes + at, 0, length);
  });
}

void copySparingPages(uint8_t* to, const uint8_t* from, std::size_t n) {
  byPages(n, [&](std::size_t at, std::size_t length) {
    if (allZero(from + at, length) && allZero(to + at, length)) return;
    std::memcpy(to + at, from + at, length);
  });
}

}  // namespace wz::engine
