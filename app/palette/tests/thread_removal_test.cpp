/*
 * Tests marking the threads a design uses and removing one thread, with and without a
 * confirmation. It also checks that the last thread is refused and that all unused threads can be
 * removed. The plain palettes are named T1, T2 and so on. numbers() reads the palette back as
 * thread numbers in place order, so removals and shifts show as changes to that list.
 */
#include "thread_removal.h"

#include <gtest/gtest.h>

#include "palette_fixture.h"

namespace wz::test {
namespace {

class ThreadRemovalTest : public PaletteTest {
 protected:
  QStringList numbers() {
    QStringList n;
    for (int i = 1; i <= eng::maxPal(); ++i) n << eng::palNumber(i);
    return n;
  }
};

TEST_F(ThreadRemovalTest, MarkingTakesCellsBackstitchesAndKnots) {
  setPlainThreads(5);
  eng::setFull(0, 0, 2);
  editor_.doc.DesignBackStitches.Add({}, 1, 1, 2, 2, 4);
  editor_.doc.DesignFrenchKnots.Add({}, 3, 3, 5, -1);
  palette::MarkUsedColours(editor_);
  // The cell uses 2, the backstitch 4 and the knot 5, so threads 1 and 3 stay unmarked.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(palette::inUse(i), i == 2 || i >= 4) << i;
}

TEST_F(ThreadRemovalTest, ANoRemovesNothing) {
  setPlainThreads(3);
  eng::setFull(0, 0, 2);
  prompter_->answer(MsgAnswer::No);
  // A No answer makes RemoveThread return false before the palette or the design is touched.
  EXPECT_FALSE(palette::RemoveThread(editor_, 2, false));
  EXPECT_EQ(numbers(), QStringList({"T1", "T2", "T3"}));
  EXPECT_EQ(eng::cell(0, 0).Color1, 2);
}

TEST_F(ThreadRemovalTest, RemovingMovesHigherThreadsDownEverywhere) {
  setPlainThreads(4);
  eng::setFull(0, 0, 2);
  eng::setFull(1, 0, 3);
  editor_.doc.DesignBackStitches.Add({}, 1, 1, 2, 2, 2);
  editor_.doc.DesignBackStitches.Add({}, 1, 1, 3, 3, 4);
  editor_.doc.DesignFrenchKnots.Add({}, 3, 3, 3, 0);
  editor_.tools.CurrentColour = 4;
  editor_.tools.bSomething_To_Paste = true;
  prompter_->answer(MsgAnswer::Yes);
  ASSERT_TRUE(palette::RemoveThread(editor_, 2, false));
  EXPECT_EQ(numbers(), QStringList({"T1", "T3", "T4"}));
  // Cell (0, 0) held thread 2 and is emptied; cell (1, 0) held thread 3 and now reads 2.
  EXPECT_EQ(eng::cell(0, 0), eng::Cell{});
  EXPECT_EQ(eng::cell(1, 0).Color1, 2);
  // The backstitch in thread 2 is gone. The one in thread 4 becomes 3, and the knot in 3 becomes
  // 2.
  ASSERT_EQ(editor_.doc.DesignBackStitches.count(), 1);
  EXPECT_EQ(editor_.doc.DesignBackStitches.Item(1).ColorIndex, 3);
  EXPECT_EQ(editor_.doc.DesignFrenchKnots.Item(1).ColorIndex, 2);
  // Current colour 4 would lie past the three threads left, so it drops to 3.
  EXPECT_EQ(editor_.tools.CurrentColour, 3) << "kept within the palette";
  EXPECT_FALSE(editor_.tools.bSomething_To_Paste);
  EXPECT_EQ(shownTexts(),
            QStringList{"Are you SURE you wish to remove this thread,\nand all the stitches which "
                        "use it?"});
}

TEST_F(ThreadRemovalTest, TheLastThreadStays) {
  setPlainThreads(1);
  // Even with noQuestion, a single thread is not removed.
  EXPECT_FALSE(palette::RemoveThread(editor_, 1, true));
  EXPECT_EQ(eng::maxPal(), 1);
}

struct UnusedCase {
  int threads;
  std::vector<int> used;
  QStringList left;
};

class RemoveUnusedTest : public ThreadRemovalTest,
                         public ::testing::WithParamInterface<UnusedCase> {};

TEST_P(RemoveUnusedTest, KeepsTheUsedThreads) {
  setPlainThreads(GetParam().threads);
  for (std::size_t k = 0; k < GetParam().used.size(); ++k)
    eng::setFull(int(k), 0, GetParam().used[k]);
  editor_.tools.CurrentColour = 2;
  palette::removeUnusedThreads(editor_);
  EXPECT_EQ(numbers(), GetParam().left);
  // Cells are renumbered, so each still names its original thread.
  for (std::size_t k = 0; k < GetParam().used.size(); ++k)
    EXPECT_EQ(eng::palNumber(eng::cell(int(k), 0).Color1),
              "T" + QString::number(GetParam().used[k]));
  EXPECT_EQ(editor_.tools.CurrentColour, 1);
  for (int i = 1; i <= eng::maxPal(); ++i) EXPECT_FALSE(palette::inUse(i));
}

// With nothing used, place 1 is removed until one thread is left, so T5 stays; {4} likewise keeps
// only T4.
INSTANTIATE_TEST_SUITE_P(Palettes, RemoveUnusedTest,
                         ::testing::Values(UnusedCase{5, {}, {"T5"}},
                                           UnusedCase{5, {2, 4}, {"T2", "T4"}},
                                           UnusedCase{3, {1, 2, 3}, {"T1", "T2", "T3"}},
                                           UnusedCase{4, {4}, {"T4"}}));

}  // namespace
}  // namespace wz::test
