#include "page_sparing.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace wz::engine {

namespace {

const uint8_t ZeroPage[SparePageBytes] = {};

// Calls step(offset, length) for each page-sized piece of n bytes.
template <typename Step>
void byPages(std::size_t n, Step step) {
  for (std::size_t at = 0; at < n; at += SparePageBytes) step(at, std::min(SparePageBytes, n - at));
}

// Which pages of a stretch of anonymous memory were never written. Such a
// page reads as zero, but reading it maps the zero page: a fault a page,
// some 1,500 of them for the two grids. The kernel's page map says which
// pages are neither in memory nor swapped out. When it cannot be read,
// every page counts as touched and is looked at.
class UntouchedPages {
 public:
  UntouchedPages(const uint8_t* bytes, std::size_t n) {
    const long size = sysconf(_SC_PAGESIZE);
    if (size <= 0 || n == 0) return;
    m_pageSize = std::uintptr_t(size);
    m_first = std::uintptr_t(bytes) / m_pageSize;
    m_entries.resize((std::uintptr_t(bytes) + n - 1) / m_pageSize - m_first + 1);
    const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      m_entries.clear();
      return;
    }
    const auto want = ssize_t(m_entries.size() * sizeof(uint64_t));
    const ssize_t got = ::pread(fd, m_entries.data(), std::size_t(want), off_t(m_first * 8));
    ::close(fd);
    if (got != want) m_entries.clear();
  }

  // True when every page holding bytes..bytes+n is untouched.
  bool untouched(const uint8_t* bytes, std::size_t n) const {
    if (m_entries.empty()) return false;
    const std::uintptr_t first = std::uintptr_t(bytes) / m_pageSize - m_first;
    const std::uintptr_t last = (std::uintptr_t(bytes) + n - 1) / m_pageSize - m_first;
    for (std::uintptr_t page = first; page <= last; ++page)
      if (m_entries[page] >> 62 != 0) return false;  // present (bit 63) or swapped (bit 62)
    return true;
  }

 private:
  std::uintptr_t m_pageSize = 0, m_first = 0;
  std::vector<uint64_t> m_entries;
};

}  // namespace

bool allZero(const uint8_t* bytes, std::size_t n) {
  for (std::size_t at = 0; at < n; at += SparePageBytes) {
    const std::size_t length = std::min(SparePageBytes, n - at);
    if (std::memcmp(bytes + at, ZeroPage, length) != 0) return false;
  }
  return true;
}

void zeroSparingPages(uint8_t* bytes, std::size_t n) {
  const UntouchedPages fresh(bytes, n);
  byPages(n, [&](std::size_t at, std::size_t length) {
    if (fresh.untouched(bytes + at, length)) return;
    if (!allZero(bytes + at, length)) std::memset(bytes + at, 0, length);
  });
}

void copySparingPages(uint8_t* to, const uint8_t* from, std::size_t n) {
  const UntouchedPages freshTo(to, n), freshFrom(from, n);
  auto zero = [](const UntouchedPages& fresh, const uint8_t* bytes, std::size_t length) {
    return fresh.untouched(bytes, length) || allZero(bytes, length);
  };
  byPages(n, [&](std::size_t at, std::size_t length) {
    if (zero(freshFrom, from + at, length) && zero(freshTo, to + at, length)) return;
    std::memcpy(to + at, from + at, length);
  });
}

}  // namespace wz::engine
