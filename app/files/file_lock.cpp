#include "file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace wz {

namespace {

enum class Try { Taken, Held, Replaced, Failed };

// One try. Whoever removes a lock file does so while holding its lock, so a
// lock won on a file no longer at `path` was won on a removed file.
Try tryLock(const QByteArray& name, int& fd) {
  fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Try::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return Try::Held;
  }
  struct stat taken {
  }, now{};
  if (::fstat(fd, &taken) == 0 && ::stat(name.constData(), &now) == 0 &&
      taken.st_ino == now.st_ino && taken.st_dev == now.st_dev)
    return Try::Taken;
  ::close(fd);
  return Try::Replaced;
}

constexpr int Attempts = 10;
constexpr std::chrono::milliseconds Pause(10);

}  // namespace

int takeFileLock(const QString& path) {
  return waitForFileLock(path, std::chrono::milliseconds(0));
}

// A lock won on a removed file is tried again at once, a few times; one
// another holds, until `wait` is over.
int waitForFileLock(const QString& path, std::chrono::milliseconds wait) {
  const QByteArray name = QFile::encodeName(path);
  int replaced = 0;
  for (std::chrono::milliseconds waited(0);;) {
    int fd = -1;
    switch (tryLock(name, fd)) {
      case Try::Taken:
        return fd;
      case Try::Failed:  // no lock file can be made: waiting would not help
        return -1;
      case Try::Replaced:
        if (++replaced < Attempts) continue;
        return -1;
      case Try::Held:
        break;
    }
    if (waited >= wait) return -1;
    ::usleep(useconds_t(std::chrono::microseconds(Pause).count()));
    waited += Pause;
  }
}

}  // namespace wz
