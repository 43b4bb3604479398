// Old-format patterns (.WZW), read only: a 16-byte head (version, last
// column, last row, thread count, two unused values, cloth count), the
// threads' numbers, then their symbols, then 4 bytes a cell, row by row from
// the top. The threads carry no colours; the import finds them in a catalogue.
//
// The whole file is checked in memory before the design is touched, so a
// damaged pattern never leaves half a design behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace wz {

constexpr int16_t WzwVersion = 300;
constexpr int WzwMinimumBytes = 101;
constexpr int WzwHeadBytes = 16, WzwCellBytes = 4;
constexpr int MaxWzwThreads = 70;
constexpr int MaxWzwSide = 256;
// No valid pattern needs more bytes; anything after them is never read.
constexpr qint64 MaxWzwBytes =
    WzwHeadBytes + 4 * MaxWzwThreads + qint64(WzwCellBytes) * MaxWzwSide * MaxWzwSide;

// The cell's backstitch marks, one bit each.
enum WzwEdge : uint8_t { LeftEdge = 1, TopEdge = 2, FallingDiagonal = 4, RisingDiagonal = 8 };

struct WzwCell {
  uint8_t colour1 = 0, colour2 = 0, direction = 0, edges = 0;
  bool operator==(const WzwCell&) const = default;
};

struct WzwThread {
  int16_t number = 0;  // the maker's thread number, without maker
  int16_t symbol = 0;  // code in the symbol font
  bool operator==(const WzwThread&) const = default;
};

struct WzwPattern {
  int width = 0, height = 0;
  float holesPerInch = 14;
  std::vector<WzwThread> threads;  // threads 1 to n
  std::vector<WzwCell> cells;      // row by row from the top
  const WzwCell& cell(int x, int y) const { return cells[std::size_t(y) * width + x]; }
  bool operator==(const WzwPattern&) const = default;
};

enum class WzwProblem {
  None,
  Damaged,         // short, cut, or a size or cloth count out of range
  BadVersion,      // not a version this program reads
  TooManyThreads,  // more than MaxWzwThreads
};

struct WzwReading {
  WzwProblem problem = WzwProblem::None;
  std::optional<WzwPattern> pattern;  // set exactly when problem is None
};

// Whether the bytes begin as a pattern of the version read does; a pattern
// has no signature, so this is only a first sorting and the rest is not
// checked.
bool looksLikeWzw(const QByteArray& head);

// Checks a whole pattern held in memory. Cell colours above the thread
// count become empty, directions other than 0-2 become full stitches, and
// symbols outside the font's 0-255 become 0.
WzwReading readWzw(const QByteArray& bytes);
// Reads the file (at most MaxWzwBytes) and checks it; an unreadable file is
// Damaged.
WzwReading readWzwFile(const QString& path);

}  // namespace wz
