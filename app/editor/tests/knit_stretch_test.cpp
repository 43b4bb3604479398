#include "knit_stretch.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "back_stitches.h"
#include "french_knots.h"

namespace wz::editor {
namespace {

TEST(KnitRows, HeightsAndSourceRows) {
  struct Case {
    int height;
    float ratio;
    int newHeight;
    bool cuts;
    std::map<int, int> sources;  // stretched row -> design row
  };
  const Case cases[] = {
      {100, 1.6f, 160, false, {{0, 0}, {1, 1}, {2, 1}, {12, 8}, {159, 99}}},
      {10, 1.0f, 10, false, {{0, 0}, {5, 5}, {9, 9}}},
      // Rows past the design's last row would be read without the hold.
      {11, 1.6f, 18, false, {{16, 10}, {17, 10}}},
      {5, 1.1f, 6, false, {{4, 4}, {5, 4}}},
      {700, 1.6f, 999, true, {{998, 624}}},
      {100, 16.0f, 999, true, {{7, 0}, {8, 0}, {9, 1}, {998, 62}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " rows at " << c.ratio);
    const KnitRows rows(c.height, c.ratio);
    EXPECT_EQ(rows.newHeight(), c.newHeight);
    EXPECT_EQ(rows.cutsRows(), c.cuts);
    for (const auto& [row, source] : c.sources) EXPECT_EQ(rows.source(row), source) << row;
  }
}

// Every height a design can have: rows read in order from the top, every
// kept design row repeated at least once, none past the last.
TEST(KnitRows, EveryHeightReadsEachKeptRowInOrder) {
  for (const float ratio : {1.0f, 1.1f, 1.6f, 2.5f, 16.0f}) {
    for (int height = 1; height <= MostKnitRows; ++height) {
      const KnitRows rows(height, ratio);
      ASSERT_EQ(rows.source(0), 0);
      for (int row = 1; row < rows.newHeight(); ++row) {
        const int step = rows.source(row) - rows.source(row - 1);
        ASSERT_TRUE(step == 0 || step == 1) << height << " rows at " << ratio << ", row " << row;
      }
      ASSERT_LE(rows.lastSource(), height - 1);
      ASSERT_EQ(rows.cutsRows(), rows.lastSource() != height - 1);
    }
  }
}

TEST(KnitRows, RowPositionsMoveWithTheirRows) {
  // 5 rows at 1.6 become 8, design rows 0..4 filling 0, 1-2, 3-4, 5, 6-7.
  const KnitRows rows(5, 1.6f);
  ASSERT_EQ(rows.newHeight(), 8);
  const std::map<float, std::optional<float>> moves = {
      {0.0f, 0.0f}, {0.5f, 0.5f},   {1.0f, 1.0f}, {1.5f, 2.0f},   {2.0f, 3.0f}, {2.5f, 4.0f},
      {3.0f, 5.0f}, {3.5f, 5.5f},   {4.0f, 6.0f}, {4.5f, 7.0f},   {5.0f, 8.0f}, {1.3f, 2.0f},
      {1.2f, 1.0f}, {-1.0f, -1.0f}, {6.0f, 9.0f}, {-0.3f, -0.5f},
  };
  for (const auto& [from, to] : moves) EXPECT_EQ(rows.moveRowPosition(from), to) << from;
}

TEST(KnitRows, PositionsInCutRowsAreDropped) {
  const KnitRows rows(700, 1.6f);
  ASSERT_EQ(rows.lastSource(), 624);
  EXPECT_EQ(rows.moveRowPosition(624.5f), 998.5f);
  EXPECT_EQ(rows.moveRowPosition(625.0f), 999.0f);  // the kept rows' bottom edge
  for (const float cut : {625.5f, 626.0f, 699.5f, 700.0f, 720.0f})
    EXPECT_EQ(rows.moveRowPosition(cut), std::nullopt) << cut;
}

TEST(KnitThread, AFullStitchOfTheCellsThread) {
  struct Case {
    CellHalves cell;
    int thread;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0}, {{3, 0, 0}, 3}, {{2, 5, 1}, 2}, {{2, 5, 2}, 2},
      {{0, 5, 1}, 5}, {{0, 7, 2}, 7}, {{0, 5, 0}, 0},  // a full stitch's second colour is no thread
  };
  for (const Case& c : cases)
    EXPECT_EQ(knitThread(c.cell), c.thread)
        << c.cell.Color1 << "," << c.cell.Color2 << "," << c.cell.Direction;
}

// A column of cells, top first, and what the stretch writes into it.
std::vector<int> stretchColumn(const std::vector<CellHalves>& column, float ratio) {
  const KnitRows rows(static_cast<int>(column.size()), ratio);
  std::vector<int> written(static_cast<std::size_t>(rows.newHeight()), -1);
  stretchCells(
      rows, 1, [&](int, int y) { return column.at(std::size_t(y)); },
      [&](int x, int y, int thread) {
        EXPECT_EQ(x, 0);
        written.at(std::size_t(y)) = thread;
      });
  return written;
}

TEST(StretchCells, RatioOneMakesEveryCellAFullStitchOfItsThread) {
  const std::vector<CellHalves> column = {{4, 0, 0}, {2, 6, 1}, {0, 6, 2}, {0, 0, 0}, {0, 3, 1}};
  EXPECT_EQ(stretchColumn(column, 1.0f), (std::vector<int>{4, 2, 6, 0, 3}));
}

TEST(StretchCells, RowsRepeatDownTheStretchedColumn) {
  EXPECT_EQ(stretchColumn({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}, 1.6f),
            (std::vector<int>{1, 2, 2, 3, 3, 4, 5, 5}));
  // The last stretched rows hold to the design's last row.
  EXPECT_EQ(stretchColumn({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}, 1.1f),
            (std::vector<int>{1, 2, 3, 4, 5, 5}));
}

TEST(StretchMarks, KnotsMoveWithTheirRowsAndCutOnesGo) {
  FrenchKnots knots;
  knots.Add({}, 2.5f, 1.5f, 3, 0);
  knots.Add({}, 4.0f, 3.0f, 4, -1);
  knots.Add({}, 1.0f, 650.5f, 5, 0);  // in the rows the cap cuts
  stretchKnots(KnitRows(700, 1.6f), knots);
  ASSERT_EQ(knots.count(), 2);
  EXPECT_EQ(knots.Item(1).Y, 2.0f);  // middle of rows 1-2
  EXPECT_EQ(knots.Item(1).X, 2.5f);
  EXPECT_EQ(knots.Item(2).Y, 5.0f);
  EXPECT_EQ(knots.Item(2).IsBead, -1);
}

TEST(StretchMarks, BackstitchEndsMoveAndLinesThatVanishGo) {
  BackStitches lines;
  lines.Add({}, 1.0f, 1.0f, 3.0f, 2.5f, 2);
  lines.Add({}, 0.0f, 4.0f, 5.0f, 4.0f, 3);      // along a row boundary
  lines.Add({}, 2.0f, 1.1f, 2.0f, 1.2f, 4);      // both ends on one point of the grid
  lines.Add({}, 0.0f, 600.0f, 0.0f, 640.0f, 5);  // runs into the cut rows
  stretchBackStitches(KnitRows(700, 1.6f), lines);
  ASSERT_EQ(lines.count(), 2);
  EXPECT_EQ(lines.Item(1), (BackStitch{{}, 1.0f, 1.0f, 3.0f, 4.0f, 2}));
  EXPECT_EQ(lines.Item(2), (BackStitch{{}, 0.0f, 6.0f, 5.0f, 6.0f, 3}));
}

}  // namespace
}  // namespace wz::editor
