// Writes the hand-made seed palettes of palette_reader_fuzz into the folder
// named by its argument (the shipped default palette is made beside them by
// the build): a few threads, a full palette with one more, and records with
// odd fields.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "seed_folder.h"

namespace {

QByteArray records(int n) {
  QByteArray text;
  for (int i = 1; i <= n; ++i)
    text += QStringLiteral("\"DMC %1\",\"Thread %1\",%2,%3,2,%4,\"note\"\r\n")
                .arg(i)
                .arg(i * 1000)
                .arg(i * 7)
                .arg(32 + i)
                .toLatin1();
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<QDir> seeds = wz::fuzz::seedFolder(argc, argv);
  if (!seeds) return 2;
  const QDir& folder = *seeds;
  const QByteArray stop = "\"STOP\",\"\",0,0,0,0,\"\"\r\n";
  bool ok = wz::fuzz::writeSeed(folder, "few.Palette", records(3) + stop);
  ok = wz::fuzz::writeSeed(folder, "full.Palette", records(91) + stop) && ok;
  ok = wz::fuzz::writeSeed(folder, "odd-fields.Palette",
                           " 310 , Black ,0, 16777215 ,1,33\n"
                           "\"STOP \",\"quoted, with comma\",-1,4294967295,-32768,255,\"\n"
                           "\"321\"junk,\"Red\",255,0,3,1e2,\"info\",extra\n"
                           "ANC 1,,,,,,\n"
                           "\"666\",\"Red\",1.5,0,2,65569,\"\"\n") &&
       ok;
  return ok ? 0 : 1;
}
