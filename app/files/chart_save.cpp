#include "chart_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "grid.h"

namespace wz {

namespace {

// The new file gets the old one's permissions, or the usual ones.
void matchPermissions(QFile& file, const QString& target) {
  const QFileInfo old(target);
  file.setPermissions(old.exists() ? old.permissions()
                                   : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

bool syncToDisk(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool appendEngineBlock(const QString& path) { return design::grid().saveDataBlock(path); }

SaveOutcome saveChartFile(const QString& path, const QByteArray& head,
                          const BlockWriter& appendBlock, Durability durability) {
  const QFileInfo target(path);
  if (target.isDir()) return {false, QStringLiteral("it is a folder")};
  QTemporaryFile temp(target.absolutePath() + '/' + target.fileName() + QStringLiteral(".XXXXXX"));
  if (!temp.open()) return {false, temp.errorString()};
  const QString tempPath = temp.fileName();
  if (temp.write(head) != head.size() || !temp.flush()) return {false, temp.errorString()};
  matchPermissions(temp, path);
  temp.close();
  if (!appendBlock(tempPath)) return {false, QStringLiteral("the design could not be written")};
  if (durability == Durability::Synced && !syncToDisk(tempPath))
    return {false, QString::fromLocal8Bit(std::strerror(errno))};
  if (std::rename(QFile::encodeName(tempPath).constData(),
                  QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
    return {false, QString::fromLocal8Bit(std::strerror(errno))};
  temp.setAutoRemove(false);  // it is the chart now
  // The rename is in the folder: without this a power cut may undo it. The
  // chart is whole either way, so a failure here is not the save's.
  if (durability == Durability::Synced) syncToDisk(target.absolutePath());
  return {true, {}};
}

}  // namespace wz
