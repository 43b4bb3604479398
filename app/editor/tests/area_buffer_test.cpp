/*
 * Tests the area block transforms and the area buffer using text pictures. In these pictures rows
 * are separated by newlines and cells by spaces, '.' is an empty cell, and '\' or '/' joins the
 * two halves of a split cell. Parameterized cases compare flips, quarter turns and eighth turns
 * with expected pictures. The eighth-turn cases also check that every thread, every stitched
 * cell's place and the shape's connectedness survive. Further tests cover round trips, knots and
 * backstitches moving with the cells, the size cap on eighth turns, and replace and revision
 * counting in the buffer.
 */
#include "area_buffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "area_picture.h"

namespace wz::editor {
namespace {

using test::block;
using test::picture;

// `name` becomes the test's name through the lambda at the end of the instantiation.
struct TransformCase {
  const char* name;
  std::function<AreaBlock(const AreaBlock&)> transform;
  const char* before;
  const char* after;
};

AreaBlock flipLR(const AreaBlock& b) { return flippedLeftRight(b); }
AreaBlock flipTB(const AreaBlock& b) { return flippedTopBottom(b); }

class AreaTransforms : public ::testing::TestWithParam<TransformCase> {};

TEST_P(AreaTransforms, GiveTheExpectedCells) {
  const TransformCase& t = GetParam();
  // Pictures are compared rather than blocks, so a failure prints readable cell text.
  EXPECT_EQ(picture(t.transform(block(t.before))), picture(block(t.after)));
}

// Rotate90Shape shows a quarter turn: new row i is old column i read from bottom to top. A quarter
// turn also swaps a falling split for a rising one and the reverse. Rotate45 pads its result with
// a ring of empty cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaTransforms,
    ::testing::Values(
        // The falling diagonal's lower-left half seen in a mirror lies lower-right.
        TransformCase{"FlipLRSplit", flipLR, "5\\7 . 3", "3 . 7/5"},
        TransformCase{"FlipLRRows", flipLR, "1 2\n3 4\n5 .", "2 1\n4 3\n. 5"},
        TransformCase{"FlipTBSplit", flipTB, "5\\7 1\n. 2", ". 2\n5/7 1"},
        TransformCase{"FlipTBOddRows", flipTB, "1\n2\n3", "3\n2\n1"},
        TransformCase{"Rotate90Shape", rotated90, "1 2 3\n4 5 6", "4 1\n5 2\n6 3"},
        TransformCase{"Rotate90Falling", rotated90, "5\\7", "5/7"},
        TransformCase{"Rotate90Rising", rotated90, "5/7", "7\\5"},
        TransformCase{"Rotate90HalfOnly", rotated90, ".\\7 .", "./7\n."},
        // Cells 2 and 3 turn into the same cell; 2 goes beside it so that
        // its thread is not lost.
        TransformCase{"Rotate45Strip", rotated45, "1 2 3 4",
                      ". . . . .\n. 1 2 . .\n. . 3 . .\n. . . 4 .\n. . . . ."},
        TransformCase{"Rotate45Single", rotated45, "5\\7", "5\\7"}),
    [](const auto& p) { return std::string(p.param.name); });

// The eighth turn keeps what the block holds: every thread, a stitch where
// every stitched cell's middle turns to, and an 8-connected shape connected.
struct EighthCase {
  const char* name;
  const char* before;
  const char* after;
};

// Thread 0 means an unstitched half, so it is left out.
std::set<int> threadsOf(const AreaBlock& b) {
  std::set<int> threads;
  for (const AreaCell& c : b.cells)
    for (int t : {c.Color1, c.Color2})
      if (t) threads.insert(t);
  return threads;
}

// Whether the stitched cells form one group, neighbours across corners counting.
bool stitchesJoined(const AreaBlock& b) {
  std::vector<char> seen(b.cells.size(), 0);
  std::vector<std::pair<int, int>> pending;
  int stitched = 0, reached = 0;
  for (int i = 0; i < b.h; ++i)
    for (int j = 0; j < b.w; ++j)
      if (!b.at(i, j).isEmpty() && stitched++ == 0) pending.push_back({i, j});
  // The seed is marked as seen so that its neighbours cannot push it a second time.
  if (!pending.empty()) seen[pending[0].first * b.w + pending[0].second] = 1;
  while (!pending.empty()) {
    const auto [i, j] = pending.back();
    pending.pop_back();
    ++reached;
    for (int di = -1; di <= 1; ++di)
      for (int dj = -1; dj <= 1; ++dj) {
        const int r = i + di, c = j + dj;
        // contains is checked before at, so neighbours off the edge are never read.
        if (!b.contains(r, c) || b.at(r, c).isEmpty() || seen[r * b.w + c]) continue;
        seen[r * b.w + c] = 1;
        pending.push_back({r, c});
      }
  }
  // An empty block gives 0 == 0 and so counts as joined.
  return reached == stitched;
}

class EighthTurns : public ::testing::TestWithParam<EighthCase> {};

TEST_P(EighthTurns, KeepEveryThreadEveryStitchedCellAndTheShapeJoined) {
  const AreaBlock start = block(GetParam().before);
  AreaBlock marked = start;
  // A knot in the middle of every stitched cell shows where that cell turns to.
  for (int i = 0; i < start.h; ++i)
    for (int j = 0; j < start.w; ++j)
      if (!start.at(i, j).isEmpty()) marked.BufferKnots.Add({}, j + 0.5f, i + 0.5f, 1, 0);
  const AreaBlock turned = rotated45(marked);
  EXPECT_EQ(picture(turned), picture(block(GetParam().after)));
  EXPECT_EQ(threadsOf(turned), threadsOf(start));
  for (const Knot& k : turned.BufferKnots) {
    // Flooring a knot's position gives the cell that now holds it; that cell must be stitched.
    const int column = int(std::floor(k.X)), row = int(std::floor(k.Y));
    ASSERT_TRUE(turned.contains(row, column)) << k.X << "," << k.Y;
    EXPECT_FALSE(turned.at(row, column).isEmpty()) << "nothing at " << k.X << "," << k.Y;
  }
  // The turned shape only has to be joined when the starting shape was.
  EXPECT_EQ(stitchesJoined(turned), stitchesJoined(start));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EighthTurns,
    ::testing::Values(
        EighthCase{"Strip", "1 2 3 4", ". . . . .\n. 1 2 . .\n. . 3 . .\n. . . 4 .\n. . . . ."},
        EighthCase{"BottomRowOfTwo", ". . . .\n1 2 3 4",
                   ". . . . . . .\n. . . . . . .\n. . 1 . . . .\n. . 2 . . . .\n. . . 3 4 . .\n"
                   ". . . . . . .\n. . . . . . ."},
        EighthCase{"Column", "1\n2\n3\n4", ". . . . .\n. . 2 1 .\n. . 3 . .\n. 4 . . .\n. . . . ."},
        EighthCase{"Diagonal", "1 . .\n. 2 .\n. . 3",
                   ". . . . . . .\n. . . 1 . . .\n. . . 1 . . .\n. . . 2 . . .\n. . . 3 . . .\n"
                   ". . . 3 . . .\n. . . . . . ."},
        EighthCase{"Single", "5\\7", "5\\7"},
        EighthCase{"MotifWithOneCellOfAThread",
                   "1 1 1 1 1 1\n1 1 1 9 1 1\n1 1 1 1 1 1\n1 1 1 1 1 1",
                   ". . . . . . . . . . . .\n"
                   ". . . . . . . . . . . .\n"
                   ". . . . . . . . . . . .\n"
                   ". . . . 1 1 1 . . . . .\n"
                   ". . . 1 1 1 1 . . . . .\n"
                   ". . . 1 1 1 9 1 . . . .\n"
                   ". . . 1 1 1 1 1 1 . . .\n"
                   ". . . . . 1 1 1 1 . . .\n"
                   ". . . . . . 1 1 . . . .\n"
                   ". . . . . . . . . . . .\n"
                   ". . . . . . . . . . . .\n"
                   ". . . . . . . . . . . ."}),
    [](const auto& p) { return std::string(p.param.name); });

// Knot 1 sits in the middle of cell (0,0). Knot 2 sits on the grid crossing (2,1) with bead flag
// -1. Backstitch 1 runs across the 3×2 block from corner to corner.
AreaBlock withStitches(AreaBlock b) {
  b.BufferKnots.Add({}, 0.5f, 0.5f, 3, 0);
  b.BufferKnots.Add({}, 2.0f, 1.0f, 4, -1);
  b.BufferBackStitches.Add({}, 0, 0, 3, 2, 5);
  b.BufferBackStitches.Add({}, 1, 0.5f, 1.5f, 2, 6);
  return b;
}

TEST(AreaTransforms, FourQuarterTurnsAndTwoFlipsGiveTheBlockBack) {
  const AreaBlock start = withStitches(block("1 2 3\n4\\5 6/7 ."));
  AreaBlock b = start;
  // Four quarter turns are compared as whole blocks, so cells, knots and backstitches must all
  // come back unchanged.
  for (int k = 0; k < 4; ++k) b = rotated90(b);
  EXPECT_EQ(b, start);
  EXPECT_EQ(flippedLeftRight(flippedLeftRight(start)), start);
  EXPECT_EQ(flippedTopBottom(flippedTopBottom(start)), start);
}

TEST(AreaTransforms, KnotsAndBackstitchesMoveWithTheCells) {
  const AreaBlock start = withStitches(block("1 2 3\n4 5 6"));
  // A quarter turn of a 3-wide, 2-high block sends (x, y) to (2 − y, x). The knot at (0.5,0.5)
  // goes to (1.5,0.5), and the backstitch (0,0)-(3,2) becomes (2,0)-(0,3).
  const AreaBlock turned = rotated90(start);
  EXPECT_EQ(turned.w, 2);
  EXPECT_EQ(turned.h, 3);
  // The knot in the middle of row 0, column 0 sits in the middle of that
  // cell's new place: row 0, column 1.
  EXPECT_EQ(turned.at(0, 1), start.at(0, 0));
  EXPECT_FLOAT_EQ(turned.BufferKnots.Item(1).X, 1.5f);
  EXPECT_FLOAT_EQ(turned.BufferKnots.Item(1).Y, 0.5f);
  const BackStitch& s = turned.BufferBackStitches.Item(1);
  EXPECT_EQ((std::vector<float>{s.x1, s.y1, s.x2, s.y2}), (std::vector<float>{2, 0, 0, 3}));

  const AreaBlock lr = flippedLeftRight(start);
  // A left-right flip sends x to 3 − x: 0.5 becomes 2.5, 2 becomes 1, and the backstitch end at 3
  // becomes 0.
  EXPECT_FLOAT_EQ(lr.BufferKnots.Item(1).X, 2.5f);
  EXPECT_FLOAT_EQ(lr.BufferKnots.Item(2).X, 1.0f);
  EXPECT_FLOAT_EQ(lr.BufferBackStitches.Item(1).x2, 0.0f);
  const AreaBlock tb = flippedTopBottom(start);
  // A top-bottom flip sends y to 2 − y: 0.5 becomes 1.5, and backstitch 2's end at 2 becomes 0.
  EXPECT_FLOAT_EQ(tb.BufferKnots.Item(1).Y, 1.5f);
  EXPECT_FLOAT_EQ(tb.BufferBackStitches.Item(2).y2, 0.0f);
  // The bead flag passes through the flip untouched.
  EXPECT_EQ(tb.BufferKnots.Item(2).IsBead, -1);
}

struct SideCase {
  int w, h, n;
};

class Rotate45Side : public ::testing::TestWithParam<SideCase> {};

TEST_P(Rotate45Side, IsHeldToTheBuffer) {
  EXPECT_EQ(rotated45Side(GetParam().w, GetParam().h), GetParam().n);
}

// The side grows 100→281→793 and then holds at 1000 from 793 up; a side of 0 stays 0.
INSTANTIATE_TEST_SUITE_P(Sizes, Rotate45Side,
                         ::testing::Values(SideCase{1, 1, 1}, SideCase{4, 1, 5}, SideCase{3, 3, 7},
                                           SideCase{100, 100, 281}, SideCase{281, 281, 793},
                                           SideCase{793, 793, 1000}, SideCase{999, 999, 1000},
                                           SideCase{0, 5, 0}));

TEST(AreaTransforms, TurnsAnEighthWithinTheBufferAgainAndAgain) {
  AreaBuffer buffer;
  buffer.replace(AreaBlock::empty(100, 100));
  // Each eighth turn of the buffer grows its sides along that sequence until they reach MaxSide.
  for (int turn = 0; turn < 4; ++turn) buffer.RotateBuffer45();
  EXPECT_EQ(buffer.width(), AreaBuffer::MaxSide);
  EXPECT_EQ(buffer.height(), AreaBuffer::MaxSide);
}

TEST(AreaTransforms, AKnotInTheMiddleCellStaysOnItsStitchAfterAnEighthTurn) {
  AreaBlock b = block("1 1 1\n1 9 1\n1 1 1");
  b.BufferKnots.Add({}, 1.5f, 1.5f, 2, 0);
  const AreaBlock turned = rotated45(b);
  // A 3×3 block turns into a 7×7 one, and the knot moves from the middle of the 9 to (3.5,3.5),
  // the middle of the new block.
  ASSERT_EQ(turned.w, 7);
  const Knot& k = turned.BufferKnots.Item(1);
  EXPECT_FLOAT_EQ(k.X, 3.5f);
  EXPECT_FLOAT_EQ(k.Y, 3.5f);
  EXPECT_EQ(turned.at(int(k.Y), int(k.X)).Color1, 9);
}

TEST(AreaBufferContent, ReplaceTakesAValidBlockAndCountsEveryChange) {
  AreaBuffer buffer;
  const uint64_t before = buffer.revision();
  buffer.replace(withStitches(block("1 2\n3 4")));
  // BufferX2 − BufferX1 is the block's width in cells.
  EXPECT_EQ(buffer.BufferX2() - buffer.BufferX1(), 2);
  EXPECT_EQ(buffer.BufferY2() - buffer.BufferY1(), 2);
  EXPECT_EQ(buffer.BufferKnots().count(), 2);
  buffer.FlipBufferLeftRight();
  EXPECT_EQ(buffer.content().at(0, 0).Color1, 2);
  // replace and the flip each add one to the revision.
  EXPECT_EQ(buffer.revision(), before + 2);

  AreaBlock bad = block("1 2");
  // With one cell missing, the count no longer matches w×h. The buffer is then left empty instead
  // of keeping the 2×2 block.
  bad.cells.pop_back();
  buffer.replace(bad);
  EXPECT_EQ(buffer.width(), 0);
  EXPECT_TRUE(buffer.content().cells.empty());
  // A side over MaxSide empties the buffer in the same way.
  buffer.replace(AreaBlock::empty(AreaBuffer::MaxSide + 1, 1));
  EXPECT_EQ(buffer.width(), 0);
}

}  // namespace
}  // namespace wz::editor
