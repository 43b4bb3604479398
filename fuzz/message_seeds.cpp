// Writes the hand-made seed message files of message_reader_fuzz into the
// folder named by its argument (the shipped WZSTUDIO.TXT is made beside
// them by the build): one just too short to load, and one of LF line ends
// just long enough, its messages numbered.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "seed_folder.h"

int main(int argc, char** argv) {
  const std::optional<QDir> seeds = wz::fuzz::seedFolder(argc, argv);
  if (!seeds) return 2;
  const QDir& folder = *seeds;
  bool ok = wz::fuzz::writeSeed(folder, "short.TXT", QByteArray(999, 'x'));
  QByteArray numbered;
  for (int line = 1; line <= 300; ++line) numbered += "m" + QByteArray::number(line) + '\n';
  ok = wz::fuzz::writeSeed(folder, "lf-lines.TXT", numbered) && ok;
  return ok ? 0 : 1;
}
