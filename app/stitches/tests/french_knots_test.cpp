/*
 * Tests FrenchKnots through its public calls: snapping and refusals in Add, the bead flag, hit
 * testing and deletion by kind, knot and bead counts, bounds, the area operations and undo. Each
 * table row starts from an empty collection.
 */
#include "french_knots.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace wz::test {
namespace {

struct Mark {
  float x, y;
  int16_t colour = 1;
  int16_t bead = 0;
};

FrenchKnots make(const std::vector<Mark>& marks) {
  FrenchKnots c;
  for (const Mark& m : marks) EXPECT_NE(c.Add({}, m.x, m.y, m.colour, m.bead), nullptr);
  return c;
}

std::vector<int> coloursOf(const FrenchKnots& c) {
  std::vector<int> colours;
  for (const Knot& k : c) colours.push_back(k.ColorIndex);
  return colours;
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

TEST(FrenchKnotsTest, AddSnapsToTheHalfCellRasterWithTiesGoingUp) {
  struct Case {
    float x, y, snappedX, snappedY;
  } cases[] = {
      {3.74f, 2.26f, 3.5f, 2.5f}, {3.75f, 2.25f, 4.0f, 2.5f}, {1.25f, 1.24f, 1.5f, 1.0f},
      {-0.3f, -0.25f, -0.5f, 0},  {0, 0.74f, 0, 0.5f},        {7.5f, 9.99f, 7.5f, 10},
  };
  for (const Case& c : cases) {
    FrenchKnots knots;
    const Knot* k = knots.Add("key", c.x, c.y, 3, 0);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(*k, (Knot{"key", c.snappedX, c.snappedY, 3, 0})) << c.x << "," << c.y;
  }
}

// The range is checked after snapping: 32767.2 snaps to 32767 and passes, while 32767.3 snaps to
// 32767.5 and fails. In the same way -32768.2 passes and -32768.3 fails.
TEST(FrenchKnotsTest, AddRefusesStrayColoursAndPositionsOutsideTheDesignRange) {
  struct Case {
    Mark mark;
    bool added;
  } cases[] = {
      {{1, 1, 0}, false},      {{1, 1, 91}, false},    {{1, 1, -3}, false},
      {{1, 1, 90}, true},      {{NaN, 1}, false},      {{1, -Inf}, false},
      {{32767.2f, 0}, true},   {{32767.3f, 0}, false}, {{0, -32768.2f}, true},
      {{0, -32768.3f}, false}, {{1e30f, 0}, false},
  };
  for (const Case& c : cases) {
    FrenchKnots knots;
    EXPECT_EQ(knots.Add({}, c.mark.x, c.mark.y, c.mark.colour, 0) != nullptr, c.added)
        << c.mark.x << "," << c.mark.y << " colour " << c.mark.colour;
    EXPECT_EQ(knots.count(), c.added ? 1 : 0);
  }
}

TEST(FrenchKnotsTest, AnyBeadFlagIsKeptAsMinusOneSoTheBeadToolCanDeleteIt) {
  // Flags 1, 5 and -32768 are all stored as -1, so a delete asking for knots misses the bead and
  // one asking for beads removes it.
  for (int16_t flag : {int16_t(1), int16_t(-1), int16_t(5), int16_t(-32768)}) {
    FrenchKnots knots;
    EXPECT_EQ(knots.Add({}, 2.5f, 2.5f, 4, flag)->IsBead, -1) << flag;
    EXPECT_FALSE(knots.DeleteAtCoords(2.5f, 2.5f, 0, 0.2f)) << flag;
    EXPECT_TRUE(knots.DeleteAtCoords(2.5f, 2.5f, -1, 0.2f)) << flag;
  }
  FrenchKnots knots;
  EXPECT_EQ(knots.Add({}, 2.5f, 2.5f, 4, 0)->IsBead, 0);
}

// With radius 0.2, 2.6 is 0.1 away and hits, while 2.8 is 0.3 away and misses. A point exactly on
// the circle, 0.5 above with radius 0.5, misses because the test is strict. A zero radius misses
// even at the centre.
TEST(FrenchKnotsTest, HitTestIsStrictlyInsideTheRadius) {
  struct Case {
    float x, y, radius;
    bool hit;
  } cases[] = {
      {2.6f, 2.5f, 0.2f, true}, {2.8f, 2.5f, 0.2f, false}, {2.5f, 2.5f, 0, false},
      {2.5f, 3, 0.5f, false},   {2.5f, 2.9f, 0.5f, true},  {1e30f, 1e30f, 0.2f, false},
      {NaN, 2.5f, 0.2f, false},
  };
  const Knot k{{}, 2.5f, 2.5f, 1, 0};
  for (const Case& c : cases)
    EXPECT_EQ(k.HitTest(c.x, c.y, c.radius), c.hit) << c.x << "," << c.y << " r " << c.radius;
}

// In the first two rows a bead and a knot share a spot; asking for a knot removes only the knot,
// whichever was added later. In the fourth row the later of two knots, colour 2, goes.
TEST(FrenchKnotsTest, DeleteAtCoordsTakesTheLastMarkOfTheAskedKind) {
  struct Case {
    std::vector<Mark> marks;
    float x, y;
    int16_t bead;
    bool removed;
    std::vector<int> left;  // colours
  } cases[] = {
      {{{2.5f, 2.5f, 1, -1}, {2.5f, 2.5f, 2, 0}}, 2.5f, 2.5f, 0, true, {1}},
      {{{2.5f, 2.5f, 1, 0}, {2.5f, 2.5f, 2, -1}}, 2.5f, 2.5f, 0, true, {2}},
      {{{2.5f, 2.5f, 1, 0}, {2.5f, 2.5f, 2, -1}}, 2.5f, 2.5f, -1, true, {1}},
      {{{2.5f, 2.5f, 1}, {2.5f, 2.5f, 2}, {4, 4, 3}}, 2.6f, 2.5f, 0, true, {1, 3}},
      {{{2.5f, 2.5f, 1}, {4, 4, 3}}, 2.8f, 2.5f, 0, false, {1, 3}},
      {{{2.5f, 2.5f, 1, -1}}, 2.5f, 2.5f, 0, false, {1}},
  };
  for (const Case& c : cases) {
    FrenchKnots knots = make(c.marks);
    EXPECT_EQ(knots.DeleteAtCoords(c.x, c.y, c.bead, 0.2f), c.removed) << c.x << "," << c.y;
    EXPECT_EQ(coloursOf(knots), c.left) << c.x << "," << c.y;
  }
}

TEST(FrenchKnotsTest, CountUpCountsKnotsAndBeadsInsideTheArea) {
  // Both knots and the bead at 4,4 on the edge lie inside the area; the knot at x = 11 and the
  // bead at y = 5 do not. The count set for colour 9 must be cleared.
  FrenchKnots knots = make({{1, 1, 7}, {2.5f, 3, 7}, {4, 4, 7, -1}, {11, 1, 7}, {1, 5, 7, -1}});
  knots.setBeadCount(9, 4);
  knots.CountUp(0, 10, 0, 4);
  EXPECT_EQ(knots.KnotCount(7), 2);
  EXPECT_EQ(knots.BeadCount(7), 1);
  for (int l : {6, 8, 9}) {
    EXPECT_EQ(knots.KnotCount(l), 0) << l;
    EXPECT_EQ(knots.BeadCount(l), 0) << l;
  }
}

TEST(FrenchKnotsTest, CountsExistOnlyForThreadColoursAndABeadCountSetsBoth) {
  FrenchKnots knots = make({{1, 1, 4}, {2, 2, 4}, {3, 3, 4, -1}, {3, 3, 5}});
  // Colour 120 arrives through Search_And_Replace and must not be counted.
  knots.Search_And_Replace(5, 120);
  knots.CountUp(0, 10, 0, 10);
  ASSERT_EQ(knots.KnotCount(4), 2);
  knots.setBeadCount(4, 0);
  EXPECT_EQ(knots.KnotCount(4), 0);
  EXPECT_EQ(knots.BeadCount(4), 0);
  for (int l : {0, 91, -1, 120}) {
    knots.setBeadCount(l, 6);
    EXPECT_EQ(knots.KnotCount(l), 0) << l;
    EXPECT_EQ(knots.BeadCount(l), 0) << l;
  }
  knots.setBeadCount(90, 6);
  EXPECT_EQ(knots.KnotCount(90), 6);
}

// The empty row shows the negative seeds -3 and -1 raised to 0. In the third row -1.5,-2.5 round
// to -2,-2 and are then raised to 0. In the fourth, 1.5,2.5 round to 2,2, lowering lx and ty and
// raising rx.
TEST(FrenchKnotsTest, GetBoundsTakesMarksToTheNearestEvenHalfAndNeverGoesBelowZero) {
  struct Case {
    std::vector<Mark> marks;
    int16_t seed[4], bounds[4];  // lx, ty, rx, by
  } cases[] = {
      {{}, {-3, -1, 5, 5}, {0, 0, 5, 5}},
      {{{2.5f, 0.5f}, {7.5f, 3.5f}}, {100, 100, -100, -100}, {2, 0, 8, 4}},
      {{{-1.5f, -2.5f}}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{{1.5f, 2.5f}}, {5, 5, 1, 2}, {2, 2, 2, 2}},
      {{{3, 3}}, {3, 3, 3, 3}, {3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    int16_t b[4] = {c.seed[0], c.seed[1], c.seed[2], c.seed[3]};
    make(c.marks).GetBounds(b[0], b[1], b[2], b[3]);
    EXPECT_EQ(std::vector<int16_t>(b, b + 4), std::vector<int16_t>(c.bounds, c.bounds + 4))
        << c.marks.size() << " marks, seed " << c.seed[0] << "," << c.seed[1];
  }
}

TEST(FrenchKnotsTest, AreaOperationsUseTheClosedRectangle) {
  // The marks at 0,0 and 10,4 sit on corners and count as inside; 5,4.5 and 10.5,2 lie just
  // outside. The mark at 3,3 is inside but has colour 2, so only deletion touches it.
  const std::vector<Mark> marks = {{0, 0, 1}, {10, 4, 1}, {5, 4.5f, 1}, {10.5f, 2, 1}, {3, 3, 2}};
  FrenchKnots deleted = make(marks);
  deleted.DeleteFromArea(0, 0, 10, 4);
  EXPECT_EQ(deleted.count(), 2);
  EXPECT_EQ(deleted.Item(1).Y, 4.5f);
  EXPECT_EQ(deleted.Item(2).X, 10.5f);

  FrenchKnots recoloured = make(marks);
  recoloured.Search_And_ReplaceArea(1, 6, 0, 10, 0, 4);
  EXPECT_EQ(coloursOf(recoloured), (std::vector<int>{6, 6, 1, 1, 2}));
  // Search_And_Replace ignores the area and reaches the two colour-1 marks that lay outside it.
  recoloured.Search_And_Replace(1, 8);
  EXPECT_EQ(coloursOf(recoloured), (std::vector<int>{6, 6, 8, 8, 2}));
}

TEST(FrenchKnotsTest, RemoveColourNumberDropsAColourAndMayCloseTheGap) {
  struct Case {
    bool shift;
    std::vector<int> left;
  } cases[] = {{true, {2, 3, 4}}, {false, {2, 4, 5}}};
  for (const Case& c : cases) {
    FrenchKnots knots = make({{1, 1, 2}, {1, 1, 3}, {1, 1, 4}, {1, 1, 5}});
    knots.RemoveColourNumber(3, c.shift);
    EXPECT_EQ(coloursOf(knots), c.left) << c.shift;
  }
}

TEST(FrenchKnotsTest, TranslateMovesWithoutSnappingAgain) {
  FrenchKnots knots = make({{0.5f, 1.5f}});
  // X is set off the raster, so Translate can show that 2.3 is kept rather than snapped to 2.5.
  knots.Item(1).X = 0.3f;
  knots.Translate(2, -3);
  EXPECT_FLOAT_EQ(knots.Item(1).X, 2.3f);
  EXPECT_EQ(knots.Item(1).Y, -1.5f);
}

TEST(FrenchKnotsTest, RestoreGivesBackTheStoredMarksAsOftenAsAsked) {
  FrenchKnots knots = make({{1, 1, 2}, {3, 3, 4, -1}});
  const std::vector<Knot> stored = knots.items();
  knots.Store();
  knots.Add({}, 5, 5, 9, 0);
  knots.eraseAll();
  EXPECT_EQ(knots.count(), 0);
  EXPECT_EQ(knots.snapshot(), stored);
  knots.Restore();
  EXPECT_EQ(knots.items(), stored);
  // The delete runs while the items share the snapshot, so it must copy first for the second
  // Restore to give back both marks.
  knots.DeleteAtCoords(3, 3, -1, 0.2f);
  knots.Restore();
  EXPECT_EQ(knots.items(), stored);
}

}  // namespace
}  // namespace wz::test
