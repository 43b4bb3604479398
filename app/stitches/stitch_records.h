// Little-endian fields of the stitch lists inside a chart file: a 32-bit
// signed record count, then fixed-size records of singles and 16-bit integers.
//
// Every helper reports whether the whole field went through; a short read or
// write is a failure. Values are converted byte by byte, so the files read
// the same on any host.
#pragma once

#include <QIODevice>
#include <cstdint>
#include <optional>

namespace wz::records {

bool writeI16(QIODevice& fh, int16_t value);
bool writeI32(QIODevice& fh, int32_t value);
bool writeF32(QIODevice& fh, float value);

bool readI16(QIODevice& fh, int16_t& value);
bool readI32(QIODevice& fh, int32_t& value);
bool readF32(QIODevice& fh, float& value);

// Writes the count that starts a list; false for a list too long to count.
bool writeCount(QIODevice& fh, std::size_t count);

// Reads the count that starts a list of `recordBytes`-sized records and checks
// it against the room left before `limit` (a position in fh): the count and
// all its records must end at or before it, and, on a random-access device,
// before the device's end. What follows a list in a chart is more data, not
// an end of file, so only this check catches a count that runs into it.
// nullopt for a negative count, a count that does not fit, or a short read.
std::optional<int32_t> readCount(QIODevice& fh, qint64 limit, int recordBytes);

}  // namespace wz::records
