/*
 * Tests the page layout arithmetic in twips. get_sizes gives cell size, margins and cells per
 * page, and paginate gives page counts and order. The tests also cover pageHeader, centreLine,
 * threadEstimate and chartSizeLine. The A4 page is 11906 by 16838 twips with one-inch (1440)
 * margins.
 */
#include "chart_layout.h"

#include <gtest/gtest.h>

namespace wz::print {
namespace {

PageGeometry a4(bool landscape = false) {
  // Width and height first, then the four margins, all 1440 here.
  PageGeometry g{11906, 16838, 1440, 1440, 1440, 1440};
  // Landscape swaps only width and height; the margins stay the same.
  if (landscape) std::swap(g.width, g.height);
  return g;
}

struct SizesCase {
  const char* name;
  PageGeometry page;
  int spi;
  bool key;
  ChartSizes want;
};

class GetSizes : public ::testing::TestWithParam<SizesCase> {};

TEST_P(GetSizes, LaysOutThePage) {
  const auto& c = GetParam();
  // get_sizes gives no value when no cell fits, so each case here must have one.
  const auto got = get_sizes(c.page, c.spi, c.key);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->pCharWidth, c.want.pCharWidth);
  EXPECT_EQ(got->pFontSize, c.want.pFontSize);
  // The box counts are the last cell index on a page: 86 means 87 cells across, as the paginate
  // cases show.
  EXPECT_EQ(got->pXBoxes, c.want.pXBoxes);
  EXPECT_EQ(got->pYBoxes, c.want.pYBoxes);
  // With the key strip the left margin grows by 1500 twips, leaving 72 cells across instead of 87.
  EXPECT_EQ(got->pLeftMargin, c.want.pLeftMargin);
  EXPECT_EQ(got->pLeftMarginChar, c.want.pLeftMarginChar);
  EXPECT_EQ(got->pTopMargin, c.want.pTopMargin);
  EXPECT_EQ(got->pTopMarginChar, c.want.pTopMarginChar);
}

// Fields in order: left, left for text, top, top for text, X boxes, Y boxes,
// cell, font size.
INSTANTIATE_TEST_SUITE_P(
    Pages, GetSizes,
    ::testing::Values(
        SizesCase{"a4_14", a4(), 14, false, {1440, 1455, 1440, 1455, 86, 134, 102, 3}},
        SizesCase{"a4_8", a4(), 8, false, {1440, 1467, 1440, 1467, 47, 75, 180, 6}},
        SizesCase{"a4_14_key", a4(), 14, true, {2940, 2955, 1440, 1455, 71, 134, 102, 3}},
        SizesCase{"landscape_14", a4(true), 14, false, {1440, 1455, 1440, 1455, 134, 86, 102, 3}},
        SizesCase{"a4_4", a4(), 4, false, {1440, 1494, 1440, 1494, 22, 36, 360, 12}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GetSizesMend, APageWithoutRoomForACellHasNoLayout) {
  EXPECT_FALSE(get_sizes(a4(), 0, false));
  EXPECT_FALSE(get_sizes(a4(), -3, false));
  // 2000 − 1800 leaves 200 twips across, less than a 360-twip cell at 4 per inch.
  EXPECT_FALSE(get_sizes({2000, 2000, 900, 900, 900, 900}, 4, false));      // 200 twips for 360
  EXPECT_FALSE(get_sizes({3000, 20000, 700, 700, 700, 700}, 14, true));     // the key fills it
  // pXBoxes 0 means one cell across a page, so a 3 by 2 area takes 3 × 2 = 6 pages.
  const auto tiny = get_sizes({1000, 1000, 100, 100, 100, 100}, 4, false);  // one cell fits
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->pXBoxes, 0);
  EXPECT_EQ(paginate(3, 2, *tiny).pages.size(), 6u);
}

struct PagesCase {
  const char* name;
  int width, height;
  bool key;
  bool landscape;
  int across, down;
};

class Paginate : public ::testing::TestWithParam<PagesCase> {};

TEST_P(Paginate, CountsPagesAcrossAndDown) {
  const auto& c = GetParam();
  const auto sizes = get_sizes(a4(c.landscape), 14, c.key);
  ASSERT_TRUE(sizes);
  // Pages per direction are the area divided by the cells a page holds, rounded up.
  const Pagination p = paginate(c.width, c.height, *sizes);
  EXPECT_EQ(p.across, c.across);
  EXPECT_EQ(p.down, c.down);
  EXPECT_EQ(p.pages.size(), static_cast<size_t>(c.across * c.down));
}

// At 14 per inch a page holds 87 by 135 cells, or 72 across with the key. So 88 wide needs 2 pages
// and 80 wide with the key needs 2. A 999 by 999 area needs 12 across (11 × 87 = 957) by 8 down (7
// × 135 = 945). An empty area needs none.
INSTANTIATE_TEST_SUITE_P(
    Areas, Paginate,
    ::testing::Values(PagesCase{"fits_one_page", 87, 135, false, false, 1, 1},
                      PagesCase{"one_column_too_wide", 88, 135, false, false, 2, 1},
                      PagesCase{"one_row_too_high", 87, 136, false, false, 1, 2},
                      PagesCase{"two_hundred_wide", 200, 10, false, false, 3, 1},
                      PagesCase{"key_strip_without", 80, 100, false, false, 1, 1},
                      PagesCase{"key_strip_with", 80, 100, true, false, 2, 1},
                      PagesCase{"landscape", 135, 87, false, true, 1, 1},
                      PagesCase{"portrait_same_area", 135, 87, false, false, 2, 1},
                      PagesCase{"full_design", 999, 999, false, false, 12, 8},
                      PagesCase{"empty", 0, 0, false, false, 0, 0},
                      PagesCase{"one_cell", 1, 1, false, false, 1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PaginateOrder, GoesDownEachColumnOfPagesThenRight) {
  const auto sizes = get_sizes(a4(), 14, false);
  const Pagination p = paginate(200, 300, *sizes);
  ASSERT_EQ(p.down, 3);
  ASSERT_EQ(p.pages.size(), 9u);
  // Pages run down a column first, so with three pages down the fourth starts column 1 at X = 87.
  const ChartPage& fourth = p.pages[3];
  EXPECT_EQ(fourth.number, 4);
  EXPECT_EQ(fourth.column, 1);
  EXPECT_EQ(fourth.row, 0);
  EXPECT_EQ(fourth.X, 87);
  EXPECT_EQ(fourth.Y, 0);
  const ChartPage& last = p.pages.back();
  EXPECT_EQ(last.X, 174);
  // mx and my are last offsets: the last column starts at 174 and holds 200 − 174 = 26 cells; the
  // last row starts at 2 × 135 = 270.
  EXPECT_EQ(last.mx, 25);  // 26 cells: 174 to 199
  EXPECT_EQ(last.Y, 270);
  EXPECT_EQ(last.my, 29);  // 30 rows: 270 to 299
  EXPECT_EQ(p.pages[0].mx, 86);
  EXPECT_EQ(p.pages[0].my, 134);
}

// Given number, column and row and the pages down, the header names page number − down on the left
// and number − 1 above. The first page has neither.
TEST(PageHeader, NamesThePagesToTheLeftAndAbove) {
  EXPECT_TRUE(pageHeader({1, 0, 0}, 3).isEmpty());
  EXPECT_EQ(pageHeader({2, 0, 1}, 3).joined(), "||[p1] ^");
  EXPECT_EQ(pageHeader({4, 1, 0}, 3).joined(), "< [p1]||");
  EXPECT_EQ(pageHeader({8, 2, 1}, 3).joined(), "< [p5]||[p7] ^");
}

// Each case is first cell, last cell and the grid line expected.
TEST(CentreLine, FallsOnTheMiddleGridLineOfTheArea) {
  const std::tuple<int, int, int> cases[] = {{0, 9, 5},    {0, 11, 6}, {0, 0, 0}, {0, 2, 2},
                                             {20, 29, 25}, {3, 13, 9}, {0, 12, 6}};
  for (auto [first, last, line] : cases)
    EXPECT_EQ(centreLine(first, last), line) << first << ".." << last;
}

TEST(ThreadEstimate, CountsStitchesAtOnePointTwoWidthsAndBackstitchByLength) {
  EXPECT_EQ(QString::number(threadEstimate(150, 20, 4, 36, 2, 14), 'f', 1), "101.8");
  EXPECT_DOUBLE_EQ(threadEstimate(0, 0, 0, 12.5, 3, 14), 37.5);
  // Ten full stitches at 1.2 cell widths each, at 12 per inch, in one strand: 10 × 1.2 / 12 = 1.0.
  EXPECT_DOUBLE_EQ(threadEstimate(10, 0, 0, 0, 1, 12), 1.0);
  // With no cloth count only backstitch counts: 2 inches × 1 strand.
  EXPECT_DOUBLE_EQ(threadEstimate(10, 0, 0, 2, 1, 0), 2.0);  // no cloth count: length only
}

TEST(ChartSizeLine, GivesInchesAndCentimetresToOneDecimal) {
  // 140 / 14 = 10.0 in (25.4 cm) and 105 / 14 = 7.5 in (19.05, printed 19.1 cm).
  EXPECT_EQ(chartSizeLine(140, 105, 14.0f),
            "Chart size : 140 x 105 stitches, measuring 10.0 x 7.5 inches (25.4 x 19.1 cm.) at "
            "14.0 stitches per inch.");
  EXPECT_EQ(chartSizeLine(11, 22, 11),
            "Chart size : 11 x 22 stitches, measuring 1.0 x 2.0 inches (2.5 x 5.1 cm.) at 11.0 "
            "stitches per inch.");
}

}  // namespace
}  // namespace wz::print
