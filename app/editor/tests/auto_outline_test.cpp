/*
 * Tests AutoOutline, which returns the outline edges of the patch around a clicked cell. Each case
 * turns a text picture into a Design placed at its origin and wraps it in a reader. The reader
 * fails the test on any read outside the view and its margin. The case then calls AutoOutline with
 * that reader, the window and the click, and compares the returned edges, order included. A
 * separate test outlines a 999 by 999 grid filled with one thread, to check the edge count and
 * where the sequence begins and ends.
 */
#include "auto_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace wz::editor {

// Lets gtest print an edge as its two end points in failure messages.
void PrintTo(const OutlineEdge& e, std::ostream* os) {
  *os << "(" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2 << ")";
}

namespace {

// Button codes passed as the click's button. In the cases below, Left outlines one thread's patch
// and Right outlines all stitched threads together.
constexpr int Left = 1, Right = 2;
// Highest cell index of the 999-cell grid that view() declares in both directions.
constexpr int LastCell = 998;

// A design drawn as lines of cells separated by spaces: '.' is empty, a digit
// a full stitch of that thread, "a\b" a cell split by the falling diagonal and
// "a/b" one split by the rising diagonal, a being Color1 and b Color2 ('.' for
// an empty half). The picture's top-left cell is design cell (left, top);
// every other cell of the grid is empty.
class Design {
 public:
  // Lines with no tokens add no row, so the raw strings' leading newline and indentation are
  // harmless. Rows may differ in length.
  explicit Design(std::string_view picture, int left = 0, int top = 0) : m_left(left), m_top(top) {
    std::istringstream lines{std::string(picture)};
    for (std::string line; std::getline(lines, line);) {
      std::istringstream tokens(line);
      std::vector<CellHalves> row;
      for (std::string token; tokens >> token;) row.push_back(parse(token));
      if (!row.empty()) m_rows.push_back(row);
    }
  }

  // Design coordinates are shifted by the origin into picture rows and columns. Anything off the
  // picture, including past a short row's end, is a value-initialised and so empty cell.
  CellHalves at(int x, int y) const {
    const int r = y - m_top, c = x - m_left;
    if (r < 0 || r >= int(m_rows.size()) || c < 0 || c >= int(m_rows[r].size())) return {};
    return m_rows[r][c];
  }

 private:
  // Only one digit per thread, so pictures can name threads 0 to 9; '.' is 0.
  static int16_t thread(char c) { return c == '.' ? 0 : int16_t(c - '0'); }

  // A malformed token fails the current test but yields an empty cell, so parsing and the test
  // carry on. Direction is 1 for '\' (falling) and 2 for '/' (rising).
  static CellHalves parse(const std::string& token) {
    if (token.size() == 1) return {thread(token[0]), 0, 0};
    const bool split = token.size() == 3 && (token[1] == '\\' || token[1] == '/');
    EXPECT_TRUE(split) << "bad cell '" << token << "'";
    if (!split) return {};
    return {thread(token[0]), thread(token[2]), int16_t(token[1] == '\\' ? 1 : 2)};
  }

  int m_left, m_top;
  // Picture rows top first, each holding that row's cells left to right.
  std::vector<std::vector<CellHalves>> m_rows;
};

// The last two window fields are the grid size, 999 by 999, so LastCell is the highest index
// AutoOutline may reach.
OutlineWindow view(int scrollCol, int scrollRow, int cols, int rows) {
  return {scrollCol, scrollRow, cols, rows, 999, 999};
}

// Reads the design, failing the test for any cell off the grid or outside the
// view, its one extra column and row, and the cells just around those.
CellReader readerFor(const Design& design, const OutlineWindow& w) {
  // The allowed box runs from one cell before the view to one cell past its extra column. For
  // view(0, 0, 3, 4), x may be 0 to 4 and y 0 to 5. The box is clamped to 0..LastCell, so a view
  // at the grid's far corner allows no read past cell 998.
  const int x1 = std::max(0, w.ScrollCol - 1);
  const int x2 = std::min(LastCell, w.ScrollCol + w.ViewCols + 1);
  const int y1 = std::max(0, w.ScrollRow - 1);
  const int y2 = std::min(LastCell, w.ScrollRow + w.ViewRows + 1);
  // The design is captured by reference, so the reader must not be called after that Design is
  // destroyed. The test body keeps both alive for the call.
  return [&design, x1, x2, y1, y2](int x, int y) {
    EXPECT_TRUE(x >= x1 && x <= x2 && y >= y1 && y <= y2) << "read of cell " << x << ", " << y;
    return design.at(x, y);
  };
}

// Cell (x, y) is the unit square from (x, y) to (x + 1, y + 1), with y growing downward. Each
// helper gives one side of that square.
OutlineEdge left(float x, float y) { return {x, y, x, y + 1}; }
OutlineEdge right(float x, float y) { return {x + 1, y, x + 1, y + 1}; }
OutlineEdge top(float x, float y) { return {x, y, x + 1, y}; }
OutlineEdge bottom(float x, float y) { return {x, y + 1, x + 1, y + 1}; }
// The falling diagonal goes from top-left to bottom-right; the rising one goes from bottom-left to
// top-right.
OutlineEdge falling(float x, float y) { return {x, y, x + 1, y + 1}; }
OutlineEdge rising(float x, float y) { return {x, y + 1, x + 1, y}; }

// Click position in design cell coordinates, plus a button code.
struct Click {
  int x, y, button;
};

struct Cell {
  int x, y;
};

// The name doubles as the gtest parameter name, so it must be unique and use only letters, digits
// and underscores.
struct OutlineCase {
  std::string name;
  std::string picture;
  OutlineWindow window;
  Click click;
  std::vector<OutlineEdge> expected;
  Cell origin = {0, 0};  // design cell of the picture's top-left corner
};

// Prints only the name, so failure output stays short.
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

// Each expected list follows AutoOutline's order: columns left to right, then rows top to bottom
// within a column, then left, right, top, bottom and diagonal within a cell. Edges shared by two
// cells of the patch are absent. A patch that continues past the view's extra column or row gets
// no edge on that side.
std::vector<OutlineCase> outlineCases() {
  return {
      {.name = "EmptyCellClickedGivesNothing",
       .picture = R"(
         . . .
         . 5 .
         . . .)",
       .window = view(0, 0, 3, 3),
       .click = {0, 0, Left},
       .expected = {}},
      {.name = "SingleFullStitchGetsFourSides",
       .picture = R"(
         . . .
         . 5 .
         . . .)",
       .window = view(0, 0, 3, 3),
       .click = {1, 1, Left},
       .expected = {left(1, 1), right(1, 1), top(1, 1), bottom(1, 1)}},
      {.name = "TouchingFullStitchesShareNoEdge",
       .picture = R"(
         . . . .
         . 5 5 .
         . . . .)",
       .window = view(0, 0, 4, 3),
       .click = {2, 1, Left},
       .expected = {left(1, 1), top(1, 1), bottom(1, 1), right(2, 1), top(2, 1), bottom(2, 1)}},
      {.name = "LowerLeftHalfGetsItsTriangle",
       .picture = R"(
         . .  .
         . 5\. .
         . .  .)",
       .window = view(0, 0, 3, 3),
       .click = {1, 1, Left},
       .expected = {left(1, 1), bottom(1, 1), falling(1, 1)}},
      {.name = "UpperLeftHalfGetsItsTriangle",
       .picture = R"(
         . .  .
         . 5/. .
         . .  .)",
       .window = view(0, 0, 3, 3),
       .click = {1, 1, Left},
       .expected = {left(1, 1), top(1, 1), rising(1, 1)}},
      {.name = "SecondHalfOnlyClickedGivesNothing",
       .picture = R"(
         . .  .
         . .\5 .
         . .  .)",
       .window = view(0, 0, 3, 3),
       .click = {1, 1, Left},
       .expected = {}},
      {.name = "SecondHalfOnlyRightClickedGivesNothing",
       .picture = R"(
         . .  .
         . ./5 .
         . .  .)",
       .window = view(0, 0, 3, 3),
       .click = {1, 1, Right},
       .expected = {}},
      {.name = "SecondHalfJoinsTheNeighbouringPatch",
       .picture = R"(
         . . .  .
         . 5 .\5 .
         . . .  .)",
       .window = view(0, 0, 4, 3),
       .click = {1, 1, Left},
       .expected = {left(1, 1), right(1, 1), top(1, 1), bottom(1, 1), right(2, 1), top(2, 1),
                    falling(2, 1)}},
      {.name = "SplitCellBelowWithThePatchsThreadOnTopIsOpen",
       .picture = R"(
         . .  .
         . 5  .
         . .\5 .
         . .  .)",
       .window = view(0, 0, 3, 4),
       .click = {1, 1, Left},
       .expected = {left(1, 1), right(1, 1), top(1, 1), right(1, 2), falling(1, 2)}},
      {.name = "SplitCellBelowWithAnEmptyUpperHalfIsClosed",
       .picture = R"(
         . .  .
         . 5  .
         . 5\. .
         . .  .)",
       .window = view(0, 0, 3, 4),
       .click = {1, 1, Left},
       .expected = {left(1, 1), right(1, 1), top(1, 1), bottom(1, 1), left(1, 2), bottom(1, 2),
                    falling(1, 2)}},
      {.name = "LeftClickDrawsTheBorderBetweenThreads",
       .picture = R"(
         . . . .
         . 5 7 .
         . . . .)",
       .window = view(0, 0, 4, 3),
       .click = {1, 1, Left},
       .expected = {left(1, 1), right(1, 1), top(1, 1), bottom(1, 1)}},
      {.name = "RightClickOutlinesAllThreadsTogether",
       .picture = R"(
         . . . .
         . 5 7 .
         . . . .)",
       .window = view(0, 0, 4, 3),
       .click = {1, 1, Right},
       .expected = {left(1, 1), top(1, 1), bottom(1, 1), right(2, 1), top(2, 1), bottom(2, 1)}},
      {.name = "LeftClickDrawsTheDiagonalBetweenThreads",
       .picture = R"(
         . . .   .
         . 5 5/7 .
         . . .   .)",
       .window = view(0, 0, 4, 3),
       .click = {1, 1, Left},
       .expected = {left(1, 1), top(1, 1), bottom(1, 1), top(2, 1), rising(2, 1)}},
      {.name = "RightClickLeavesOutTheDiagonalBetweenThreads",
       .picture = R"(
         . . .   .
         . 5 5/7 .
         . . .   .)",
       .window = view(0, 0, 4, 3),
       .click = {1, 1, Right},
       .expected = {left(1, 1), top(1, 1), bottom(1, 1), right(2, 1), top(2, 1), bottom(2, 1)}},
      {.name = "PatchRunningPastTheViewGetsNoEdgeAcrossIt",
       .picture = R"(
         . . . . . .
         . 5 5 5 5 .
         . 5 5 5 5 .
         . . . . . .)",
       .window = view(0, 0, 3, 4),
       .click = {1, 1, Left},
       .expected = {left(1, 1), top(1, 1), left(1, 2), bottom(1, 2), top(2, 1), bottom(2, 2),
                    top(3, 1), bottom(3, 2)}},
      {.name = "PatchEndingInTheViewsExtraColumnIsClosedThere",
       .picture = R"(
         . . . . . .
         . 5 5 5 . .
         . 5 5 5 7 .
         . . . . . .)",
       .window = view(0, 0, 3, 4),
       .click = {1, 1, Left},
       .expected = {left(1, 1), top(1, 1), left(1, 2), bottom(1, 2), top(2, 1), bottom(2, 2),
                    right(3, 1), top(3, 1), right(3, 2), bottom(3, 2)}},
      {.name = "SplitCellPastTheViewWithAnotherThreadFacingItIsABorder",
       .picture = R"(
         . . .  .   .
         . 5 5  7/5 .
         . 5 5  5\7 .
         . . .  .   .)",
       .window = view(0, 0, 2, 4),
       .click = {1, 1, Left},
       .expected = {left(1, 1), top(1, 1), left(1, 2), bottom(1, 2), right(2, 1), top(2, 1),
                    bottom(2, 2)}},
      {.name = "PatchRunningBelowTheViewGetsNoEdgeAcrossIt",
       .picture = R"(
         . . .
         . 5 .
         . 5 .
         . 5 .
         . 5 .)",
       .window = view(0, 0, 3, 2),
       .click = {1, 1, Left},
       .expected = {left(1, 1), right(1, 1), top(1, 1), left(1, 2), right(1, 2)}},
      {.name = "CellsInTheViewsFirstColumnAndRowTakePartWithNoEdgeBeforeThem",
       .picture = R"(
         . . . . .
         . . 5 . .
         . 5 5 5 .
         . . 5 . .
         . . . . .)",
       .window = view(2, 2, 3, 3),
       .click = {2, 2, Left},
       .expected = {left(2, 3), right(2, 3), bottom(2, 3), right(3, 2), top(3, 2), bottom(3, 2)}},
      {.name = "PatchAtTheDesignsTopLeftCorner",
       .picture = R"(
         5 5 .
         5 . .
         . . .)",
       .window = view(0, 0, 3, 3),
       .click = {0, 0, Left},
       .expected = {left(0, 0), top(0, 0), left(0, 1), right(0, 1), bottom(0, 1), right(1, 0),
                    top(1, 0), bottom(1, 0)}},
      {.name = "ViewAtTheGridsFarCornerStopsAtTheLastCell",
       .picture = R"(
         . . . .
         . . . .
         . . 5 5
         . . 5 5)",
       .window = view(995, 995, 4, 4),
       .click = {998, 998, Left},
       .expected = {left(997, 997), top(997, 997), left(997, 998), bottom(997, 998),
                    right(998, 997), top(998, 997), right(998, 998), bottom(998, 998)},
       .origin = {995, 995}},
      {.name = "ClickPastTheGridsLastCellGivesNothing",
       .picture = R"(
         . . . .
         . . 5 5)",
       .window = view(995, 997, 4, 1),
       .click = {999, 998, Left},
       .expected = {},
       .origin = {995, 997}},
      {.name = "ClickBeyondTheViewsExtraColumnGivesNothing",
       .picture = R"(
         . . . . .
         . . . . 5)",
       .window = view(0, 0, 3, 2),
       .click = {4, 1, Left},
       .expected = {}},
      {.name = "ClickBeforeTheViewGivesNothing",
       .picture = R"(
         . . .
         . 5 5)",
       .window = view(2, 0, 3, 2),
       .click = {1, 1, Right},
       .expected = {}},
  };
}

// Each OutlineCase runs as its own instance of this test.
class AutoOutlineTest : public testing::TestWithParam<OutlineCase> {};

TEST_P(AutoOutlineTest, GivesTheExpectedEdgesInOrder) {
  const OutlineCase& c = GetParam();
  const Design design(c.picture, c.origin.x, c.origin.y);
  // The reader is built from this case's window, so a read outside that window's margin fails this
  // case by name.
  const auto edges =
      AutoOutline(readerFor(design, c.window), c.window, c.click.x, c.click.y, c.click.button);
  // Vector equality, so the right edges in a different order still fail.
  EXPECT_EQ(edges, c.expected);
}

// Names each instance after its case instead of an index.
INSTANTIATE_TEST_SUITE_P(Cases, AutoOutlineTest, testing::ValuesIn(outlineCases()),
                         [](const testing::TestParamInfo<OutlineCase>& param) {
                           return param.param.name;
                         });

// Every cell holds thread 5 and the view covers the whole grid, so only the grid's border is
// outlined. That gives 999 edges on each of four sides, 3996 in all.
TEST(AutoOutlineWholeGridTest, GridFullOfOneThreadIsOutlinedAroundItsBorder) {
  const OutlineWindow window = view(0, 0, 999, 999);
  const CellReader everyCell = [](int x, int y) {
    // Only the grid bounds are checked here; the view spans the grid, so there is no margin beyond
    // it to test.
    EXPECT_TRUE(x >= 0 && x <= LastCell && y >= 0 && y <= LastCell);
    return CellHalves{5, 0, 0};
  };
  const auto edges = AutoOutline(everyCell, window, 500, 500, Left);
  // ASSERT stops the test before front() and back() would touch an empty or short vector.
  ASSERT_EQ(edges.size(), 4u * 999);
  // Column-major order puts the first column's top cell first and the last column's bottom edge
  // last.
  EXPECT_EQ(edges.front(), left(0, 0));
  EXPECT_EQ(edges.back(), bottom(998, 998));
}

}  // namespace
}  // namespace wz::editor
