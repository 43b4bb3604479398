#include "page_sparing.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace wz::engine
