// Files a reader must refuse without blocking or filling memory: a named
// pipe with no writer (opening it for reading would wait for one) and a
// sparse file of a given length (no disk space taken).
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace wz::test {

inline bool makeFifo(const QString& path) {
  return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool makeSparseFile(const QString& path, qint64 bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.resize(bytes);
}

}  // namespace wz::test
