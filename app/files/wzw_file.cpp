#include "wzw_file.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>

namespace wz {

namespace {

// The cloth counts the program accepts anywhere (see the cloth-count
// question); a count beyond them would overflow the cloth-count menu name.
constexpr float MaxHolesPerInch = 200;
constexpr int MaxDirection = 2, MaxSymbol = 255;

int16_t loadI16(const QByteArray& b, qsizetype at) {
  return int16_t(uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8));
}

float loadF32(const QByteArray& b, qsizetype at) {
  uint32_t raw = 0;
  for (int i = 0; i < 4; ++i) raw |= uint32_t(uint8_t(b[at + i])) << (8 * i);
  float value;
  std::memcpy(&value, &raw, sizeof value);
  return value;
}

struct Head {
  int16_t version, lastColumn, lastRow, colours;
  float holesPerInch;
};

Head readHead(const QByteArray& b) {
  return {loadI16(b, 0), loadI16(b, 2), loadI16(b, 4), loadI16(b, 6), loadF32(b, 12)};
}

bool sideFits(int16_t last) { return last >= 0 && last < MaxWzwSide; }

// Sizes, thread count, cloth count and the length every cell needs. A
// pattern needs a thread: its backstitch marks all take thread 1.
bool headFits(const Head& h, qsizetype length) {
  if (h.colours < 1 || !sideFits(h.lastColumn) || !sideFits(h.lastRow)) return false;
  if (!std::isfinite(h.holesPerInch) || h.holesPerInch <= 0 || h.holesPerInch >= MaxHolesPerInch)
    return false;
  const qint64 cells = qint64(h.lastColumn + 1) * (h.lastRow + 1);
  return length >= WzwHeadBytes + 4 * qint64(h.colours) + WzwCellBytes * cells;
}

// Symbols name one character of the symbol font, which has 256.
std::vector<WzwThread> readThreads(const QByteArray& b, int n) {
  std::vector<WzwThread> threads(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int16_t symbol = loadI16(b, WzwHeadBytes + 2 * (n + i));
    threads[std::size_t(i)] = {loadI16(b, WzwHeadBytes + 2 * i),
                               symbol >= 0 && symbol <= MaxSymbol ? symbol : int16_t(0)};
  }
  return threads;
}

// Colours beyond the palette would index past it everywhere the cell is
// used; directions the engine does not know draw nothing sensible.
WzwCell mendedCell(const char* p, int threads) {
  const auto* b = reinterpret_cast<const uint8_t*>(p);
  const auto colour = [threads](uint8_t c) { return c > threads ? uint8_t(0) : c; };
  return {colour(b[0]), colour(b[1]), b[2] > MaxDirection ? uint8_t(0) : b[2], b[3]};
}

WzwPattern readPattern(const QByteArray& b, const Head& h) {
  WzwPattern p;
  p.width = h.lastColumn + 1;
  p.height = h.lastRow + 1;
  p.holesPerInch = h.holesPerInch;
  p.threads = readThreads(b, h.colours);
  const qsizetype first = WzwHeadBytes + 4 * qsizetype(h.colours);
  p.cells.reserve(std::size_t(p.width) * std::size_t(p.height));
  for (qsizetype i = 0; i < qsizetype(p.width) * p.height; ++i)
    p.cells.push_back(mendedCell(b.constData() + first + WzwCellBytes * i, h.colours));
  return p;
}

}  // namespace

bool looksLikeWzw(const QByteArray& head) {
  return head.size() >= 2 && loadI16(head, 0) == WzwVersion;
}

WzwReading readWzw(const QByteArray& bytes) {
  if (bytes.size() < WzwMinimumBytes) return {WzwProblem::Damaged, std::nullopt};
  const Head h = readHead(bytes);
  if (h.version != WzwVersion) return {WzwProblem::BadVersion, std::nullopt};
  if (h.colours > MaxWzwThreads) return {WzwProblem::TooManyThreads, std::nullopt};
  if (!headFits(h, bytes.size())) return {WzwProblem::Damaged, std::nullopt};
  return {WzwProblem::None, readPattern(bytes, h)};
}

WzwReading readWzwFile(const QString& path) {
  // A pipe or a device could block the read for ever: only plain files.
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    return {WzwProblem::Damaged, std::nullopt};
  return readWzw(file.read(MaxWzwBytes));
}

}  // namespace wz
