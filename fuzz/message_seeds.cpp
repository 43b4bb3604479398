// Writes the hand-made seed message files of message_reader_fuzz into the
// folder named by its argument (the shipped WZSTUDIO.TXT is made beside
// them by the build): one just too short to load, and one of LF line ends
// just long enough, its messages numbered.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

bool write(const QDir& folder, const char* name, const QByteArray& bytes) {
  QFile file(folder.filePath(QString::fromLatin1(name)));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: message_seeds FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;
  bool ok = write(folder, "short.TXT", QByteArray(999, 'x'));
  QByteArray numbered;
  for (int line = 1; line <= 300; ++line) numbered += "m" + QByteArray::number(line) + '\n';
  ok = write(folder, "lf-lines.TXT", numbered) && ok;
  return ok ? 0 : 1;
}
