/*
 * Spawns a program with no arguments in the caller's environment and reaps it on a detached
 * thread.
 */
#include "platform/process_start.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QFile>
#include <cerrno>
#include <thread>

extern char** environ;

namespace platform {

bool startDetached(const QString& program) {
  const QByteArray path = QFile::encodeName(program);
  char* argv[] = {const_cast<char*>(path.constData()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, environ) != 0) return false;
  std::thread([pid] {
    int status = 0;
    // Retries only when a signal interrupts the wait; any other error ends the thread.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace platform
