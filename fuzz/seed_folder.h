// What every seed writer shares: the folder named on its command line, and
// writing one seed into it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <optional>

namespace wz::fuzz {

// The folder argv[1] names, created when missing; nothing (after saying why)
// when the command line is wrong or the folder cannot be made.
inline std::optional<QDir> seedFolder(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argc > 0 ? argv[0] : "seeds");
    return std::nullopt;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return std::nullopt;
  return folder;
}

inline bool writeSeed(const QDir& folder, const char* name, const QByteArray& bytes) {
  QFile file(folder.filePath(QString::fromLatin1(name)));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
    return true;
  std::fprintf(stderr, "cannot write the seed %s\n", qPrintable(file.fileName()));
  return false;
}

}  // namespace wz::fuzz
