#include "page_sparing.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace wz::engine {
namespace {

// Three and a half pages, each page marked zero (0) or not (1) on each side,
// so every pairing of a zero and a non-zero page meets, with a short last page.
struct Pages {
  std::vector<int> from, to;
};

std::vector<uint8_t> filled(const std::vector<int>& marks, uint8_t value) {
  std::vector<uint8_t> bytes(SparePageBytes * 3 + SparePageBytes / 2, 0);
  for (std::size_t page = 0; page < marks.size(); ++page)
    if (marks[page]) bytes[std::min(bytes.size() - 1, page * SparePageBytes + 17 * page)] = value;
  return bytes;
}

class PageSparing : public ::testing::TestWithParam<Pages> {};

TEST_P(PageSparing, CopyMatchesMemcpy) {
  const auto from = filled(GetParam().from, 7);
  auto to = filled(GetParam().to, 9);
  copySparingPages(to.data(), from.data(), to.size());
  EXPECT_EQ(to, from);
}

TEST_P(PageSparing, ZeroMatchesMemset) {
  auto bytes = filled(GetParam().to, 9);
  zeroSparingPages(bytes.data(), bytes.size());
  EXPECT_TRUE(allZero(bytes.data(), bytes.size()));
  EXPECT_EQ(bytes, std::vector<uint8_t>(bytes.size(), 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, PageSparing,
                         ::testing::Values(Pages{{0, 0, 0, 0}, {0, 0, 0, 0}},
                                           Pages{{1, 0, 1, 0}, {0, 1, 1, 0}},
                                           Pages{{0, 0, 0, 1}, {1, 1, 1, 1}},
                                           Pages{{1, 1, 1, 1}, {0, 0, 0, 0}}));

TEST(PageSparingZero, FindsALoneByteAnywhere) {
  std::vector<uint8_t> bytes(SparePageBytes + 5, 0);
  for (std::size_t at : {std::size_t(0), SparePageBytes - 1, SparePageBytes, bytes.size() - 1}) {
    bytes[at] = 1;
    EXPECT_FALSE(allZero(bytes.data(), bytes.size())) << at;
    bytes[at] = 0;
  }
  EXPECT_TRUE(allZero(bytes.data(), bytes.size()));
}

// Fresh anonymous memory, as the grids are before their first design.
class FreshPages {
 public:
  explicit FreshPages(std::size_t n) : m_n(n) {
    void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    m_bytes = p == MAP_FAILED ? nullptr : static_cast<uint8_t*>(p);
  }
  ~FreshPages() {
    if (m_bytes) munmap(m_bytes, m_n);
  }
  uint8_t* bytes() const { return m_bytes; }
  // Whether the page holding byte `at` is in memory.
  bool mapped(std::size_t at) const {
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    unsigned char in = 0;
    mincore(m_bytes + at / page * page, page, &in);
    return in & 1;
  }

 private:
  uint8_t* m_bytes = nullptr;
  std::size_t m_n;
};

TEST(PageSparingFresh, PagesNeverWrittenStayUnmappedAndTheResultsHold) {
  const std::size_t n = SparePageBytes * 8;
  FreshPages grid(n), undo(n);
  ASSERT_TRUE(grid.bytes() && undo.bytes());
  grid.bytes()[SparePageBytes * 2 + 5] = 3;
  copySparingPages(undo.bytes(), grid.bytes(), n);
  zeroSparingPages(grid.bytes(), n);
  // Checked before anything reads them.
  EXPECT_FALSE(undo.mapped(SparePageBytes * 5)) << "zero on both sides: not even read";
  EXPECT_FALSE(grid.mapped(SparePageBytes * 6));
  EXPECT_EQ(undo.bytes()[SparePageBytes * 2 + 5], 3);
  EXPECT_TRUE(allZero(grid.bytes(), n));
  copySparingPages(undo.bytes(), grid.bytes(), n);  // a copy that clears what was there
  EXPECT_TRUE(allZero(undo.bytes(), n));
}

}  // namespace
}  // namespace wz::engine
