/*
 * Tests the engine's drawing primitives (lines, rectangles, ellipses, flood fill and translate) by
 * calling the eng entry points with v16-wrapped values and reading the cell grid back as rows of
 * characters. Each test starts from the fixture's design with bounds 40 by 40 and nine colours.
 * Within a test, eng::InitArray is called between drawings so that each expectation sees only the
 * latest shape. Flood fill needs two calls in order: FludFillPrepare on a work surface, then
 * FludFillEnd, with any barriers drawn on that surface between them.
 */
#include <string>
#include <utility>

#include "surface_fixture.h"

namespace wz::test {
namespace {

class PrimitivesTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // Colours 1 to 9 each print as one digit in grid, so every colour these tests use has a
    // readable picture.
    eng::SetMaxPal(v16(9));
    eng::SetBounds(v16(40), v16(40));
  }
  // The grid from (x0, y0), w x h cells: '.' empty, else Color1's digit; a
  // split cell shows '/' (direction 2) or '\' (direction 1).
  static std::vector<std::string> grid(int x0, int y0, int w, int h) {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
      std::string r;
      for (int x = x0; x < x0 + w; ++x) {
        const CellBytes c = cellOf(x, y);
        // The direction is checked before the colour, so a split cell shows its slash whatever its
        // colours; a Color1 of 10 or more would print as a non-digit character.
        r += c.dir == 1 ? '\\' : c.dir == 2 ? '/' : c.c1 == 0 ? '.' : char('0' + c.c1);
      }
      rows.push_back(r);
    }
    return rows;
  }
  static void line(int x1, int y1, int x2, int y2, int colour) {
    eng::DoLine(v16(x1), v16(y1), v16(x2), v16(y2), v16(colour));
  }
  static void rectangle(int x1, int x2, int y1, int y2, int colour, int filled) {
    eng::Fill_Cht_Blk(v16(x1), v16(x2), v16(y1), v16(y2), v16(colour), v16(filled));
  }
  void floodFill(int x, int y, int colour, int columns, int rows,
                 const std::function<void(platform::Surface&)>& barriers = {}) {
    // The work surface is one larger than the view each way: floodFill(1, 0, 9, 5, 4) makes a 6 by
    // 5 surface.
    int32_t work = surface(columns + 1, rows + 1);
    // Prepare is passed colour 0; only FludFillEnd receives the colour to paint.
    eng::FludFillPrepare(&work, v16(x), v16(y), v16(columns), v16(rows), v16(0));
    // Anything drawn here, between the two engine calls, acts as a wall for the fill, as
    // ABarrierDrawnBetweenTheStepsKeepsRegionsApart shows.
    if (barriers) barriers(*platform::surfaceFor(work));
    eng::FludFillEnd(&work, v16(x), v16(y), v16(columns), v16(rows), v16(colour));
  }
};

using Picture = std::vector<std::string>;

TEST_F(PrimitivesTest, LinesIncludeBothEnds) {
  line(2, 2, 2, 2, 1);
  EXPECT_EQ(grid(0, 0, 4, 4), (Picture{"....", "....", "..1.", "...."}));
  eng::InitArray();
  line(0, 0, 3, 1, 2);
  // A shallow line from (0, 0) to (3, 1) takes columns 0 and 1 on row 0 and columns 2 and 3 on row
  // 1, both ends included.
  EXPECT_EQ(grid(0, 0, 4, 2), (Picture{"22..", "..22"}));
  eng::InitArray();
  // Drawn from (3, 3) back to (0, 0), the line still covers the same diagonal, so the direction of
  // the ends does not matter.
  line(3, 3, 0, 0, 3);
  EXPECT_EQ(grid(0, 0, 4, 4), (Picture{"3...", ".3..", "..3.", "...3"}));
}

TEST_F(PrimitivesTest, LinePointsSetTheLow16BitsAsAFullStitch) {
  setCell(5, 5, {1, 2, 1});
  // Called with a raw int: the low 16 bits (4) become Color1, the high bits (3) are dropped, and
  // the old Color2 and direction are cleared to give a full stitch.
  eng::LineDDAProc(5, 5, 0x00030004);
  EXPECT_EQ(cellOf(5, 5), (CellBytes{4, 0, 0}));
}

TEST_F(PrimitivesTest, RectanglesFilledAndHollow) {
  // Arguments run x1, x2, y1, y2, and both ends are inclusive: columns 1 to 4 and rows 1 to 3.
  rectangle(1, 4, 1, 3, 5, 1);
  EXPECT_EQ(grid(0, 0, 6, 5), (Picture{"......", ".5555.", ".5555.", ".5555.", "......"}));
  eng::InitArray();
  rectangle(1, 4, 1, 3, 6, 0);
  EXPECT_EQ(grid(0, 0, 6, 5), (Picture{"......", ".6666.", ".6..6.", ".6666.", "......"}));
  eng::InitArray();
  // Equal x ends give a hollow rectangle one column wide, with no gap in the middle.
  rectangle(2, 2, 1, 3, 7, 0);
  EXPECT_EQ(grid(0, 0, 4, 5), (Picture{"....", "..7.", "..7.", "..7.", "...."}));
  eng::InitArray();
  rectangle(4, 1, 1, 3, 8, 1);  // ends reversed: nothing
  EXPECT_EQ(grid(0, 0, 6, 5), (Picture(5, "......")));
}

TEST_F(PrimitivesTest, EllipseOverAOneByOneBoxSetsItsCell) {
  eng::AddCircle(v16(3), v16(3), v16(3), v16(3), v16(1), v16(1));
  EXPECT_EQ(grid(2, 2, 3, 3), (Picture{"...", ".1.", "..."}));
}

// A circle fills its box out to all four sides and is symmetric about the
// box's centre, a cell or a grid line, filled or hollow.
TEST_F(PrimitivesTest, EllipsesTouchAllFourSidesOfTheirBoxSymmetrically) {
  // With the origin at (10, 10), the box from view (1, 2) to (w, h + 1) lands on design columns 11
  // to 10 + w and rows 12 to 11 + h; for 9x7 that is columns 11 to 19 and rows 12 to 18.
  eng::SetOrigin(v16(10), v16(10));  // view coordinates
  // Odd sizes centre the circle on a cell and even sizes on a grid line, and 9x7 checks a box that
  // is not square.
  const std::pair<int, int> boxes[] = {{3, 3}, {4, 4}, {7, 7}, {8, 8}, {9, 7}};
  for (const auto& [w, h] : boxes)
    for (int filled : {1, 0}) {
      eng::InitArray();
      eng::AddCircle(v16(1), v16(2), v16(w), v16(h + 1), v16(2), v16(filled));
      const std::string where =
          std::to_string(w) + "x" + std::to_string(h) + " filled " + std::to_string(filled);
      // The row above, the column to the left and the row below the box must stay empty, so
      // nothing spills past those sides.
      EXPECT_EQ(grid(11, 11, w, 1), (Picture{std::string(std::size_t(w), '.')})) << where;
      EXPECT_EQ(grid(10, 12, 1, h), (Picture(std::size_t(h), "."))) << where;
      const Picture shape = grid(11, 12, w, h);
      EXPECT_EQ(grid(11, 12 + h, w, 1)[0], std::string(std::size_t(w), '.')) << where;
      EXPECT_NE(shape.front().find('2'), std::string::npos) << where << ": top";
      EXPECT_NE(shape.back().find('2'), std::string::npos) << where << ": bottom";
      bool left = false, right = false;
      for (std::size_t y = 0; y < shape.size(); ++y) {
        const std::string& r = shape[y];
        left = left || r.front() == '2';
        right = right || r.back() == '2';
        // A row that reads the same reversed makes the shape symmetric left to right; matching row
        // y with row h - 1 - y makes it symmetric top to bottom.
        EXPECT_EQ(r, std::string(r.rbegin(), r.rend())) << where << " row " << y;
        EXPECT_EQ(r, shape[shape.size() - 1 - y]) << where << " row " << y;
      }
      EXPECT_TRUE(left && right) << where << ": left and right";
    }
}

TEST_F(PrimitivesTest, ASquareBoxGivesACircleFilledOrHollow) {
  // The box from 0 to 6 is 7 by 7 cells, both ends included.
  eng::AddCircle(v16(0), v16(0), v16(6), v16(6), v16(2), v16(1));
  EXPECT_EQ(grid(0, 0, 7, 7),
            (Picture{"..222..", ".22222.", "2222222", "2222222", "2222222", ".22222.", "..222.."}));
  eng::InitArray();
  eng::AddCircle(v16(0), v16(0), v16(6), v16(6), v16(3), v16(0));
  EXPECT_EQ(grid(0, 0, 7, 7),
            (Picture{"..333..", ".3...3.", "3.....3", "3.....3", "3.....3", ".3...3.", "..333.."}));
}

TEST_F(PrimitivesTest, FloodFillFromAnEmptyCellTakesOnlyConnectedEmptyCells) {
  // The wall is a filled rectangle of colour 4 across columns 0 to 5 of row 2.
  rectangle(0, 5, 2, 2, 4, 1);  // a wall across the view
  // A view of 5 columns and 4 rows spans columns 0 to 5 and rows 0 to 4. The fill starts on an
  // empty cell, so it takes only empty cells, and rows 3 and 4 stay empty behind the wall.
  floodFill(1, 0, 9, 5, 4);
  EXPECT_EQ(grid(0, 0, 7, 5), (Picture{"999999.", "999999.", "444444.", ".......", "......."}))
      << "the wall stops it; column 6 lies outside the view";
}

TEST_F(PrimitivesTest, FloodFillTakesSplitCellsWithTheColourInEitherHalf) {
  // Here the fill starts on colour 4. Cell (4, 0) has 4 as Color2 and cell (4, 1) has it as
  // Color1, so both become full cells of 6. Cell (5, 0) has no 4 and keeps its split.
  rectangle(0, 3, 0, 1, 4, 1);
  setCell(4, 0, {1, 4, 1});
  setCell(4, 1, {4, 2, 2});
  setCell(5, 0, {1, 2, 1});
  floodFill(0, 0, 6, 7, 3);
  EXPECT_EQ(grid(0, 0, 7, 2), (Picture{"66666\\.", "66666.."}));
}

TEST_F(PrimitivesTest, ABarrierDrawnBetweenTheStepsKeepsRegionsApart) {
  rectangle(0, 7, 0, 3, 5, 1);
  // A pixel line at work-surface column 4 keeps the fill out of cell column 4 and everything right
  // of it, leaving those cells at 5.
  floodFill(0, 0, 8, 7, 3, [](platform::Surface& work) {
    work.line({4, 0}, {4, 4}, platform::Pen{platform::rgb(0, 255, 0), 1, false});
  });
  EXPECT_EQ(grid(0, 0, 8, 4), (Picture(4, "88885555")));
}

TEST_F(PrimitivesTest, FloodFillStaysInsideTheView) {
  rectangle(0, 9, 0, 0, 2, 1);
  // A view of 4 columns and 0 rows limits the fill to columns 0 to 4 of row 0, although colour 2
  // runs on to column 9.
  floodFill(0, 0, 7, 4, 0);
  EXPECT_EQ(grid(0, 0, 10, 1), (Picture{"7777722222"}));
}

TEST_F(PrimitivesTest, TranslateMovesWholeColumnsAndClearsWhatTheyLeave) {
  eng::SetBounds(v16(30), v16(5));
  // Each column gets 1 + x % 9, so column 10 holds 2 and column 20 holds 3, and every moved column
  // can be told apart.
  for (int x = 10; x <= 20; ++x)
    for (int y = 0; y <= 5; ++y) eng::SetFull(v16(x), v16(y), v16(1 + x % 9));
  // Shifts columns 10 to 20 right by 3. Afterwards column 13 holds what column 10 held (1 + 10 % 9
  // = 2), and the vacated columns 10 to 12 are empty.
  eng::Translate(v16(10), v16(20), v16(0), v16(5), v16(3), v16(0));
  for (int y = 0; y <= 5; ++y) {
    for (int x = 10; x <= 12; ++x) EXPECT_EQ(cellOf(x, y).c1, 0) << x << "," << y;
    for (int x = 13; x <= 23; ++x) EXPECT_EQ(cellOf(x, y).c1, 1 + (x - 3) % 9) << x << "," << y;
  }
}

TEST_F(PrimitivesTest, TranslateMovesRowsUpAndLeftWithoutLosingOverlaps) {
  eng::SetBounds(v16(10), v16(10));
  setCell(4, 5, {1, 2, 1});
  setCell(5, 6, {3, 0, 0});
  // Moves the block from columns 4 to 5 and rows 5 to 6 by (-4, -5). The split cell keeps both
  // colours and its direction, and the source cells are cleared.
  eng::Translate(v16(4), v16(5), v16(5), v16(6), v16(-4), v16(-5));
  EXPECT_EQ(cellOf(0, 0), (CellBytes{1, 2, 1}));
  EXPECT_EQ(cellOf(1, 1), (CellBytes{3, 0, 0}));
  EXPECT_EQ(cellOf(4, 5), (CellBytes{0, 0, 0}));
  EXPECT_EQ(cellOf(5, 6), (CellBytes{0, 0, 0}));
}

}  // namespace
}  // namespace wz::test
