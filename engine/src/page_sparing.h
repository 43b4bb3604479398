// Clearing and copying that leave pages which are zero on both sides alone.
//
// The grid and its undo copy are 3 MB each in static storage. A page never
// written stays unmapped, so a new or small design costs only the pages it
// uses, instead of all 6 MB the moment the first design is cleared and
// copied for undo; pages never touched are not even read. The results are
// byte for byte those of memset and memcpy. For anonymous memory (static
// storage past the program's file, or the heap), where a page never
// touched holds zeros.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wz::engine {

constexpr std::size_t SparePageBytes = 4096;

bool allZero(const uint8_t* bytes, std::size_t n);

// memset(bytes, 0, n), skipping pages that are already zero.
void zeroSparingPages(uint8_t* bytes, std::size_t n);

// memcpy(to, from, n), skipping pages that are zero in both.
void copySparingPages(uint8_t* to, const uint8_t* from, std::size_t n);

}  // namespace wz::engine
