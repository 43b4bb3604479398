// A cap on the size of files this process writes, standing in for a full
// disk: a write past it fails (EFBIG) instead of ending the process, as it
// would with the default action of SIGXFSZ. The cap is lifted again at the
// end of the scope.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace wz::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_handler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_old{};
  void (*m_handler)(int) = SIG_DFL;
};

}  // namespace wz::test
