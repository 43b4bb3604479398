// Writes the starting corpus of the old-format pattern reader's fuzzer into
// the folder named on the command line: small patterns the reader accepts,
// laid out byte by byte, so that mutation starts past the head checks.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "wzw_bytes.h"

namespace {

using wz::WzwCell;
using wz::WzwPattern;
using wz::WzwThread;
using wz::test::wzwBytes;
using wz::test::wzwPattern;

// Every cell field used: colours, the three directions, each edge bit.
WzwPattern everyField() {
  WzwPattern p = wzwPattern(3, 2, {{310, 65}, {1, 66}, {0, 67}});
  p.holesPerInch = 18;
  p.cells = {{1, 0, 0, wz::LeftEdge},
             {0, 0, 0, 0},
             {2, 3, 1, wz::FallingDiagonal | wz::RisingDiagonal},
             {0, 0, 0, 0},
             {3, 1, 2, wz::TopEdge},
             {1, 1, 0, 15}};
  return p;
}

WzwPattern mostThreads() {
  std::vector<WzwThread> threads;
  for (int i = 0; i < wz::MaxWzwThreads; ++i) threads.push_back({int16_t(i), int16_t(33 + i)});
  WzwPattern p = wzwPattern(wz::MaxWzwSide, 2, threads);
  for (std::size_t i = 0; i < p.cells.size(); ++i)
    p.cells[i] = {uint8_t(i % 71), uint8_t(i % 7), uint8_t(i % 3), uint8_t(i % 16)};
  return p;
}

bool write(const QString& folder, const char* name, const QByteArray& bytes) {
  QFile file(folder + '/' + name);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wzw_seeds FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  const bool ok = write(folder, "one-cell.wzw", wzwBytes(wzwPattern(1, 1, {{310, 65}}))) &&
                  write(folder, "every-field.wzw", wzwBytes(everyField())) &&
                  write(folder, "most-threads.wzw", wzwBytes(mostThreads())) &&
                  write(folder, "tall.wzw", wzwBytes(wzwPattern(1, wz::MaxWzwSide, {{1, 33}})));
  if (!ok) std::fprintf(stderr, "wzw_seeds: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
