/*
 * Tests BackStitches through its public calls: Add's checks on colour and position, hit and near
 * tests against a line, the three area operations, length counting, bounds, colour removal and the
 * shared undo snapshot. Table tests build a fresh collection for each row and print the row on
 * failure, so a failing case names itself.
 */
#include "back_stitches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace wz::test {
namespace {

struct Line {
  float x1, y1, x2, y2;
  int16_t colour = 1;
};

// Every Add here is expected to succeed, so a row that Add refuses fails at construction instead
// of quietly giving a shorter list.
BackStitches make(const std::vector<Line>& lines) {
  BackStitches c;
  for (const Line& l : lines) EXPECT_NE(c.Add({}, l.x1, l.y1, l.x2, l.y2, l.colour), nullptr);
  return c;
}

// Colours in list order, which lets a test check both which lines survive and their order.
std::vector<int> coloursOf(const BackStitches& c) {
  std::vector<int> colours;
  for (const BackStitch& s : c) colours.push_back(s.ColorIndex);
  return colours;
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// A zero-length line is refused, colours must be 1..90, and every end must be finite and within
// -32768..32767, so 32767 and -32768 pass while 32767.5 and -32768.5 fail.
TEST(BackStitchesTest, AddKeepsGoodLinesAndRefusesTheRest) {
  struct Case {
    Line line;
    bool added;
  } cases[] = {
      {{3, 4, 3, 4}, false},        {{3, 4, 3.5f, 4}, true},       {{0, 0, 1, 1, 0}, false},
      {{0, 0, 1, 1, 91}, false},    {{0, 0, 1, 1, -1}, false},     {{0, 0, 1, 1, 90}, true},
      {{NaN, 0, 1, 1}, false},      {{0, 0, 1, Inf}, false},       {{0, 0, 32767, -32768}, true},
      {{0, 0, 32767.5f, 1}, false}, {{0, -32768.5f, 1, 1}, false}, {{0, 0, -Inf, 1}, false},
  };
  for (const Case& c : cases) {
    BackStitches lines;
    const Line& l = c.line;
    BackStitch* added = lines.Add("k", l.x1, l.y1, l.x2, l.y2, l.colour);
    EXPECT_EQ(added != nullptr, c.added)
        << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " colour " << l.colour;
    EXPECT_EQ(lines.count(), c.added ? 1 : 0);
    if (added) {
      // A kept line carries the key and its ends exactly as given, with no snapping.
      EXPECT_EQ(*added, (BackStitch{"k", l.x1, l.y1, l.x2, l.y2, l.colour}));
    }
  }
}

TEST(BackStitchesTest, HitTestNeedsTheBoxAndComesWithinSixTenthsOfTheLine) {
  struct Case {
    Line line;
    float x, y;
    bool hit;
  } cases[] = {
      {{0, 0, 2, 2}, 1, 1.5f, true},
      {{0, 0, 2, 2}, 1, 1.7f, false},
      {{0, 0, 2, 2}, 2.1f, 2.1f, false},
      {{2, 2, 0, 0}, 1, 0.5f, true},
      {{1, 5, 4, 5}, 2, 5.1f, false},
      {{1, 5, 4, 5}, 2, 5, true},
      {{0, 2, 2, 0}, 1, 1.5f, true},
      {{0, 2, 2, 0}, 0.5f, 0.5f, false},
      {{0, 0, 4, 1}, 2, 0.9f, true},
      {{0, 0, 4, 1}, 0.1f, 0.9f, false},
      // A vertical line: anywhere in its (zero-width) box.
      {{3, 1, 3, 4}, 3, 2.5f, true},
      {{3, 1, 3, 4}, 3, 4, true},
      {{3, 4, 3, 1}, 3, 1, true},
      {{3, 1, 3, 4}, 3.01f, 2, false},
      {{3, 1, 3, 4}, 3, 4.01f, false},
  };
  for (const Case& c : cases) {
    const BackStitch s{{}, c.line.x1, c.line.y1, c.line.x2, c.line.y2, 1};
    EXPECT_EQ(s.HitTest(c.x, c.y), c.hit) << c.line.x1 << "," << c.line.y1 << "-" << c.line.x2
                                          << "," << c.line.y2 << " at " << c.x << "," << c.y;
  }
}

// With tolerance 0.25, the point 4.2,0.1 is about 0.22 from the end 4,0 and counts, while 4.3,0 is
// 0.3 past it and does not. For 0,0-3,4 the square distance is |4x - 3y| / 5: 0.2 at 1.66,1.88 and
// 0.42 at 1.8,1.7.
TEST(BackStitchesTest, NearLineMeasuresToTheSegmentNotTheEndlessLine) {
  struct Case {
    Line line;
    float x, y;
    bool near;
  } cases[] = {
      {{0, 0, 4, 0}, 2, 0.25f, true},     {{0, 0, 4, 0}, 2, -0.26f, false},
      {{0, 0, 4, 0}, 4.2f, 0.1f, true},   {{0, 0, 4, 0}, 4.3f, 0, false},
      {{0, 0, 4, 0}, -0.2f, -0.1f, true}, {{0, 0, 3, 4}, 1.66f, 1.88f, true},
      {{0, 0, 3, 4}, 1.8f, 1.7f, false},  {{1, 0, 1, 3}, 1.2f, 1.5f, true},
      {{1, 0, 1, 3}, 1, 3.3f, false},
  };
  for (const Case& c : cases) {
    const BackStitch s{{}, c.line.x1, c.line.y1, c.line.x2, c.line.y2, 1};
    EXPECT_EQ(s.nearLine(c.x, c.y, 0.25f), c.near)
        << c.line.x1 << "," << c.line.y1 << "-" << c.line.x2 << "," << c.line.y2 << " at " << c.x
        << "," << c.y;
  }
}

// The area is 0..10 across and 0..4 down; a line is in it only with both ends
// inside. The three area operations must agree on which lines those are.
struct AreaCase {
  Line line;
  bool inArea;
};
// The edges count as inside: 0,0-10,4 is in, while 5,4-5,4.5 is out because only one end is
// inside. 10,0-0,4 shows that the order of the ends does not matter.
const AreaCase areaCases[] = {
    {{1, 1, 9, 3}, true},  {{0, 0, 10, 4}, true},     {{9, 3, 11, 3}, false},
    {{1, 1, 1, 5}, false}, {{-0.5f, 1, 2, 2}, false}, {{5, 4, 5, 4.5f}, false},
    {{10, 0, 0, 4}, true},
};

TEST(BackStitchesTest, DeleteFromAreaRemovesOnlyLinesWithBothEndsInside) {
  for (const AreaCase& c : areaCases) {
    BackStitches lines = make({c.line});
    lines.DeleteFromArea(0, 0, 10, 4);
    EXPECT_EQ(lines.count(), c.inArea ? 0 : 1) << c.line.x1 << "," << c.line.y1;
  }
  // The second line ends at x = 11, past the area, so it is the one left, and x2 tells which line
  // survived.
  BackStitches square = make({{1, 1, 9, 9}, {9, 9, 11, 9}});
  square.DeleteFromArea(0, 0, 10, 10);
  ASSERT_EQ(square.count(), 1);
  EXPECT_EQ(square.Item(1).x2, 11);
}

TEST(BackStitchesTest, ReplaceInAreaRecoloursOnlyLinesWithBothEndsInside) {
  for (const AreaCase& c : areaCases) {
    // The second line has colour 2, so replacing 1 with 3 must leave it alone wherever it lies.
    BackStitches lines = make({c.line, {1, 1, 2, 2, 2}});
    lines.Search_And_ReplaceArea(1, 3, 0, 10, 0, 4);
    EXPECT_EQ(coloursOf(lines), (std::vector<int>{c.inArea ? 3 : 1, 2}))
        << c.line.x1 << "," << c.line.y1;
  }
}

TEST(BackStitchesTest, CountUpMeasuresOnlyLinesWithBothEndsInside) {
  for (const AreaCase& c : areaCases) {
    BackStitches lines = make({c.line});
    lines.CountUp(14, 0, 10, 0, 4);
    EXPECT_EQ(lines.Length_Used(1) > 0, c.inArea) << c.line.x1 << "," << c.line.y1;
  }
}

TEST(BackStitchesTest, CountUpGivesInchesWithFortyPercentMore) {
  BackStitches lines = make({{0, 0, 3, 4, 5}, {0, 0, 3, 4, 5}, {1, 1, 2, 1, 7}, {0, 0, 50, 0, 8}});
  // A total set before CountUp must be cleared by it.
  lines.setLength_Used(9, 3);
  lines.CountUp(14, 0, 20, 0, 20);
  EXPECT_FLOAT_EQ(lines.Length_Used(5), 1.0f);
  EXPECT_FLOAT_EQ(lines.Length_Used(7), 0.1f);
  EXPECT_EQ(lines.Length_Used(8), 0) << "outside the area";
  EXPECT_EQ(lines.Length_Used(9), 0) << "earlier totals are cleared";

  BackStitches one = make({{0, 0, 3, 4, 5}});
  one.CountUp(14, 0, 3, 0, 4);
  EXPECT_FLOAT_EQ(one.Length_Used(5), 0.5f);
  // Zero holes per inch must give no length rather than a division by zero.
  one.CountUp(0, 0, 3, 0, 4);
  EXPECT_EQ(one.Length_Used(5), 0) << "no holes per inch, no length";
}

TEST(BackStitchesTest, LengthsExistOnlyForThreadColours) {
  BackStitches lines;
  // The setter ignores colours outside 1..90 and the getter gives 0 for them, even 32767.
  for (int l : {0, 1, 45, 90, 91, -1, 32767}) lines.setLength_Used(l, 2.5f);
  for (int l : {1, 45, 90}) EXPECT_EQ(lines.Length_Used(l), 2.5f) << l;
  for (int l : {0, 91, -1, 32767}) EXPECT_EQ(lines.Length_Used(l), 0) << l;
}

TEST(BackStitchesTest, CountUpIgnoresLinesRecolouredOutsideThePalette) {
  BackStitches lines = make({{0, 0, 1, 0, 7}, {0, 0, 2, 0, 8}});
  // Colours 95 and 0 arrive through Search_And_Replace and a direct item edit, which skip Add's
  // colour check; CountUp must credit no colour with them.
  lines.Search_And_Replace(7, 95);
  lines.Item(2).ColorIndex = 0;
  lines.CountUp(14, 0, 5, 0, 5);
  for (int l = -1; l <= 100; ++l) EXPECT_EQ(lines.Length_Used(l), 0) << l;
}

// Ends are rounded with halves to even: 2.5 to 2, 0.5 to 0, 7.5 to 8 and 3.5 to 4. In the fourth
// row -1.5 and -2.5 both go to -2, and the box stays negative.
TEST(BackStitchesTest, GetBoundsWidensTheBoxToEndsTakenToTheNearestEvenHalf) {
  struct Case {
    Line line;
    int16_t seed[4], bounds[4];  // lx, ty, rx, by
  } cases[] = {
      {{2.5f, 0.5f, 7.5f, 3.5f}, {100, 100, -100, -100}, {2, 0, 8, 4}},
      {{7.5f, 3.5f, 2.5f, 0.5f}, {100, 100, -100, -100}, {2, 0, 8, 4}},
      {{1.5f, 2.5f, 3, 4}, {5, 5, 5, 5}, {2, 2, 5, 5}},
      {{-1.5f, -2.5f, 1, 1}, {0, 0, 0, 0}, {-2, -2, 1, 1}},
      {{2, 2, 3, 3}, {0, 0, 10, 10}, {0, 0, 10, 10}},
  };
  for (const Case& c : cases) {
    int16_t b[4] = {c.seed[0], c.seed[1], c.seed[2], c.seed[3]};
    make({c.line}).GetBounds(b[0], b[1], b[2], b[3]);
    EXPECT_EQ(std::vector<int16_t>(b, b + 4), std::vector<int16_t>(c.bounds, c.bounds + 4))
        << c.line.x1 << "," << c.line.y1 << "-" << c.line.x2 << "," << c.line.y2;
  }
}

TEST(BackStitchesTest, RemoveColourNumberDropsAColourAndMayCloseTheGap) {
  struct Case {
    bool shift;
    std::vector<int> left;
  } cases[] = {{true, {2, 3, 4}}, {false, {2, 4, 5}}};
  // With the shift, colours 4 and 5 move down to 3 and 4; without it the gap at 3 stays.
  for (const Case& c : cases) {
    BackStitches lines = make({{0, 0, 1, 1, 2}, {0, 0, 1, 1, 3}, {0, 0, 1, 1, 4}, {0, 0, 1, 1, 5}});
    lines.RemoveColourNumber(3, c.shift);
    EXPECT_EQ(coloursOf(lines), c.left) << c.shift;
  }
}

TEST(BackStitchesTest, RestoreGivesBackTheStoredLinesAsOftenAsAsked) {
  BackStitches lines = make({{0, 0, 1, 1, 2}, {3, 3, 1, 1, 4}});
  // The expected lines are copied out before Store, so a change that reached the shared list would
  // show as a mismatch.
  const std::vector<BackStitch> stored = lines.items();
  lines.Store();
  lines.Add({}, 5, 5, 6, 6, 9);
  lines.eraseAll();
  EXPECT_EQ(lines.count(), 0);
  EXPECT_EQ(lines.snapshot(), stored) << "eraseAll keeps the snapshot";
  lines.Restore();
  EXPECT_EQ(lines.items(), stored);
  // A removal after Restore must not touch the snapshot, or the second Restore would give back one
  // line.
  lines.Remove(1);
  lines.Restore();
  EXPECT_EQ(lines.items(), stored);
}

// The items and their undo copy share one list until the items change.
TEST(BackStitchesTest, ChangesAfterStoreNeverReachTheSnapshotOrACopy) {
  BackStitches lines = make({{0, 0, 1, 1, 2}, {3, 3, 1, 1, 4}});
  const std::vector<BackStitch> stored = lines.items();
  lines.Store();
  // The copy shares the list too. Writes through Item, Translate, Search_And_Replace and non-const
  // iteration must each copy the list first.
  const BackStitches copy = lines;
  lines.Item(1).ColorIndex = 7;
  lines.Translate(1, 1);
  lines.Search_And_Replace(4, 5);
  for (BackStitch& s : lines) s.x1 += 10;
  EXPECT_EQ(lines.snapshot(), stored);
  EXPECT_EQ(copy.items(), stored);
  lines.Restore();
  // After Restore the items share the snapshot again, so this write must copy once more.
  lines.Item(2).ColorIndex = 9;
  EXPECT_EQ(lines.snapshot(), stored) << "a change after Restore copies again";
}

TEST(BackStitchesTest, TranslateMovesBothEnds) {
  BackStitches lines = make({{0.5f, 1, 2, 3.5f}});
  lines.Translate(3, -2);
  const BackStitch& s = lines.Item(1);
  // Both ends move by the same whole cells: 0.5 + 3 = 3.5 and 1 - 2 = -1.
  EXPECT_EQ((std::vector<float>{s.x1, s.y1, s.x2, s.y2}), (std::vector<float>{3.5f, -1, 5, 1.5f}));
}

TEST(BackStitchesTest, ReplaceRecoloursEveryLineOfTheColour) {
  BackStitches lines = make({{0, 0, 1, 1, 2}, {0, 0, 1, 1, 3}, {5, 5, 9, 9, 2}});
  lines.Search_And_Replace(2, 6);
  EXPECT_EQ(coloursOf(lines), (std::vector<int>{6, 3, 6}));
}

TEST(BackStitchesTest, PositionsCountFromOneAndStrayPositionsAreIgnored) {
  BackStitches lines = make({{0, 0, 1, 1, 2}, {0, 0, 1, 1, 3}, {0, 0, 1, 1, 4}});
  // Position 0, position 4 (one past the end) and -1 are all ignored.
  for (int stray : {0, 4, -1}) lines.Remove(stray);
  EXPECT_EQ(lines.count(), 3);
  lines.Remove(2);
  EXPECT_EQ(coloursOf(lines), (std::vector<int>{2, 4}));
  EXPECT_EQ(lines.Item(2).ColorIndex, 4);
  // After the removal only two lines remain, so position 3 is out of range.
  EXPECT_THROW(lines.Item(3), std::out_of_range);
}

TEST(BackStitchesTest, EqualityTakesInItemsSnapshotAndLengths) {
  BackStitches a = make({{0, 0, 1, 1, 2}});
  BackStitches b = a;
  EXPECT_EQ(a, b);
  b.Store();
  // After Store, b's snapshot holds the line while a's is still empty, so the two differ though
  // their items match.
  EXPECT_NE(a, b);
  b = a;
  b.setLength_Used(2, 1);
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace wz::test
