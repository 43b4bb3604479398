#include "platform/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace platform {

bool openPlainFile(QFile& file) {
  // Without O_NONBLOCK, opening a pipe waits for its writer; the check comes
  // after the open, so that the path cannot change in between.
  const QByteArray name = QFile::encodeName(file.fileName());
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
      !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

std::optional<QByteArray> readPlainFile(const QString& path, qint64 maxBytes) {
  QFile file(path);
  if (!openPlainFile(file) || file.size() > maxBytes) return std::nullopt;
  // One byte more than the size tells whether the file grew since.
  QByteArray bytes = file.read(file.size() + 1);
  if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

}  // namespace platform
