/*
 * Turns SIGTERM into an event-loop call: the signal handler writes one byte into a pipe, and a
 * socket notifier on the pipe's read end drains it and runs the caller's handler.
 */
#include "term_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace wz {

namespace {

int pipeEnds[2] = {-1, -1};

// Only what is safe in a signal handler: one byte down the pipe.
extern "C" void noteSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

void onTerminationSignal(QObject* context, std::function<void()> handler) {
  if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, context);
  QObject::connect(notifier, &QSocketNotifier::activated, context, [handler = std::move(handler)] {
    char bytes[16];
    // Non-blocking reads drain every byte, so several signals that arrive before the loop wakes
    // run the handler once.
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    handler();
  });
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls that the signal interrupts carry on.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace wz
