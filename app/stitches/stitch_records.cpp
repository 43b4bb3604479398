/*
 * Implements the little-endian field helpers: each value is split into or built from N bytes,
 * lowest first, and moved in one device call whose byte count must match exactly. The signed and
 * float readers share the unsigned assembly and then reinterpret the bits. readCount adds the room
 * check against the caller's limit and, where the device can seek, its size.
 */
#include "stitch_records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace wz::records {

namespace {

template <std::size_t N>
bool writeBytes(QIODevice& fh, uint32_t value) {
  std::array<char, N> bytes;
  // Byte i takes bits 8i to 8i+7, so 0x01020304 goes out as 04 03 02 01.
  for (std::size_t i = 0; i < N; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return fh.write(bytes.data(), N) == static_cast<qint64>(N);
}

template <std::size_t N>
bool readBytes(QIODevice& fh, uint32_t& value) {
  std::array<char, N> bytes;
  if (fh.read(bytes.data(), N) != static_cast<qint64>(N)) return false;
  value = 0;
  // The cast to uint8_t keeps a byte such as 0xFF from sign-extending over the higher bits when
  // char is signed.
  for (std::size_t i = 0; i < N; ++i) value |= uint32_t(static_cast<uint8_t>(bytes[i])) << (8 * i);
  return true;
}

}  // namespace

bool writeI16(QIODevice& fh, int16_t value) {
  return writeBytes<2>(fh, static_cast<uint16_t>(value));
}

bool writeI32(QIODevice& fh, int32_t value) {
  return writeBytes<4>(fh, static_cast<uint32_t>(value));
}

bool writeF32(QIODevice& fh, float value) {
  return writeBytes<4>(fh, std::bit_cast<uint32_t>(value));
}

bool readI16(QIODevice& fh, int16_t& value) {
  uint32_t bits;
  if (!readBytes<2>(fh, bits)) return false;
  // The bits keep their two's-complement pattern, so 0xFFFF reads back as -1.
  value = static_cast<int16_t>(static_cast<uint16_t>(bits));
  return true;
}

bool readI32(QIODevice& fh, int32_t& value) {
  uint32_t bits;
  if (!readBytes<4>(fh, bits)) return false;
  value = static_cast<int32_t>(bits);
  return true;
}

bool readF32(QIODevice& fh, float& value) {
  uint32_t bits;
  if (!readBytes<4>(fh, bits)) return false;
  value = std::bit_cast<float>(bits);
  return true;
}

bool writeCount(QIODevice& fh, std::size_t count) {
  // A count above the int32 maximum is refused before anything is written.
  if (count > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return false;
  return writeI32(fh, static_cast<int32_t>(count));
}

std::optional<int32_t> readCount(QIODevice& fh, qint64 limit, int recordBytes) {
  // The four count bytes must themselves fit before the limit; limit < 4 is refused first so that
  // limit - 4 stays meaningful.
  if (recordBytes <= 0 || limit < 4 || fh.pos() > limit - 4) return std::nullopt;
  int32_t count;
  if (!readI32(fh, count) || count < 0) return std::nullopt;
  qint64 room = limit - fh.pos();
  if (!fh.isSequential()) room = std::min(room, fh.size() - fh.pos());
  // Dividing the room avoids overflowing count * recordBytes. With the limit 60 bytes past the
  // count and 12-byte records, 5 records pass and 6 fail.
  if (count > room / recordBytes) return std::nullopt;
  return count;
}

}  // namespace wz::records
