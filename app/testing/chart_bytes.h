// Chart files built byte by byte from the layout, for tests and the chart
// reader's seed writer: little-endian fields written in place, and a
// version 100 chart (no footers) with empty lists.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace wz::test {

inline void putI32(QByteArray& b, qsizetype at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(uint32_t(v) >> (8 * i));
}

inline void putI16(QByteArray& b, qsizetype at, int16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(uint16_t(v) >> 8);
}

inline void putF32(QByteArray& b, qsizetype at, float v) {
  int32_t raw;
  std::memcpy(&raw, &v, sizeof raw);
  putI32(b, at, raw);
}

// 30 x 20 cells at 11 holes per inch, a red grid; the lists end at 561,
// where `block` begins.
inline QByteArray oldChart(const QByteArray& block) {
  QByteArray b(561, ' ');
  putI32(b, 0, 561);
  b.replace(4, 21, "Weftanza Studio Chart");
  putI32(b, 25, 100);
  b.replace(29, 7, "Old one");
  putF32(b, 541, 11);
  putI16(b, 545, 30);
  putI16(b, 547, 20);
  putI32(b, 549, 255);
  putI32(b, 553, 0);
  putI32(b, 557, 0);
  return b + block;
}

}  // namespace wz::test
