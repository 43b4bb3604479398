// The nesting shared by the grid's and the palette's announcements.
#include "burst_count.h"

#include <gtest/gtest.h>

namespace wz::design {
namespace {

// Two begins nest. The inner end returns false and runs nothing; the outer end returns true and
// runs the callback while bursting() still holds.
TEST(BurstCountTest, OnlyTheOutermostEndAnnouncesWhatWaitedAndStillCountsAsBursting) {
  BurstCount count;
  EXPECT_TRUE(count.announcesNow()) << "no burst: at once";
  count.begin();
  count.begin();
  EXPECT_FALSE(count.announcesNow());
  int announced = 0;
  EXPECT_FALSE(count.end([&] { ++announced; }));
  EXPECT_EQ(announced, 0) << "an inner end announces nothing";
  EXPECT_TRUE(count.bursting());
  bool burstingWhileAnnouncing = false, nowWhileAnnouncing = false;
  EXPECT_TRUE(count.end([&] {
    ++announced;
    burstingWhileAnnouncing = count.bursting();
    nowWhileAnnouncing = count.announcesNow();
  }));
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(burstingWhileAnnouncing);
  EXPECT_TRUE(nowWhileAnnouncing) << "a write made by a subscriber is not held back";
  EXPECT_FALSE(count.bursting());
  // Three announcesNow queries were made: one with no burst, one held back and one while
  // announcing.
  EXPECT_EQ(count.stamp(), 3u) << "every write is counted, held or not";
}

}  // namespace
}  // namespace wz::design
