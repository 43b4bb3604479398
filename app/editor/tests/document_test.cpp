#include "document.h"

#include <gtest/gtest.h>

namespace wz::editor {
namespace {

// Footers come from chart files: nothing in them but "%d" is a format.
TEST(Footers, OnlyThePageNumberIsReplaced) {
  EXPECT_EQ(footerForPage("Page %d of %s %n %d", 3), "Page 3 of %s %n 3");
}

}  // namespace
}  // namespace wz::editor
