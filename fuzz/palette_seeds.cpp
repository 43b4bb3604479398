// Writes the hand-made seed palettes of palette_reader_fuzz into the folder
// named by its argument (the shipped default palette is made beside them by
// the build): a few threads, a full palette with one more, and records with
// odd fields.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>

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

bool write(const QDir& folder, const char* name, const QByteArray& bytes) {
  QFile file(folder.filePath(QString::fromLatin1(name)));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: palette_seeds FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;
  const QByteArray stop = "\"STOP\",\"\",0,0,0,0,\"\"\r\n";
  bool ok = write(folder, "few.Palette", records(3) + stop);
  ok = write(folder, "full.Palette", records(91) + stop) && ok;
  ok = write(folder, "odd-fields.Palette",
             " 310 , Black ,0, 16777215 ,1,33\n"
             "\"STOP \",\"quoted, with comma\",-1,4294967295,-32768,255,\"\n"
             "\"321\"junk,\"Red\",255,0,3,1e2,\"info\",extra\n"
             "ANC 1,,,,,,\n"
             "\"666\",\"Red\",1.5,0,2,65569,\"\"\n") &&
       ok;
  return ok ? 0 : 1;
}
