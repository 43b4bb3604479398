// Old-format patterns laid out byte by byte, for the tests and the fuzzer's
// seeds: head, thread numbers, symbols, then 4 bytes a cell row by row.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>

#include "wzw_file.h"

namespace wz::test {

inline void appendI16(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((uint32_t(v) >> 8) & 0xFF));
}

inline void appendF32(QByteArray& b, float v) {
  uint32_t raw;
  std::memcpy(&raw, &v, sizeof raw);
  for (int i = 0; i < 4; ++i) b.append(char((raw >> (8 * i)) & 0xFF));
}

// The head with any values, for damaged patterns.
inline QByteArray wzwHead(int version, int lastColumn, int lastRow, int colours,
                          float holesPerInch) {
  QByteArray b;
  for (int v : {version, lastColumn, lastRow, colours, 0, 0}) appendI16(b, v);
  appendF32(b, holesPerInch);
  return b;
}

// A whole pattern, padded with zeros to the shortest length a pattern has.
inline QByteArray wzwBytes(const WzwPattern& p, int version = WzwVersion) {
  QByteArray b = wzwHead(version, p.width - 1, p.height - 1, int(p.threads.size()), p.holesPerInch);
  for (const WzwThread& t : p.threads) appendI16(b, t.number);
  for (const WzwThread& t : p.threads) appendI16(b, t.symbol);
  for (const WzwCell& c : p.cells)
    for (uint8_t v : {c.colour1, c.colour2, c.direction, c.edges}) b.append(char(v));
  if (b.size() < WzwMinimumBytes) b.append(QByteArray(WzwMinimumBytes - b.size(), '\0'));
  return b;
}

// A pattern of the given size with empty cells.
inline WzwPattern wzwPattern(int width, int height, std::vector<WzwThread> threads) {
  WzwPattern p;
  p.width = width;
  p.height = height;
  p.threads = std::move(threads);
  p.cells.assign(std::size_t(width) * std::size_t(height), WzwCell{});
  return p;
}

}  // namespace wz::test
