/*
 * Tests do_grid, which prints a whole chart into a recorded PrintDocument. The tests cover page
 * order and the headers naming neighbouring pages, the header and border switches, and the
 * progress reports. They also check the key page and the cases that print nothing.
 */
#include "chart_document.h"

#include <gtest/gtest.h>

#include "plain_design.h"
#include "recorded_texts.h"

namespace wz::print {
namespace {

using test::PlainDesign;
using test::textsOf;

// The area's corners are inclusive, hence width − 1 and height − 1.
ChartPrint chart(int width, int height) {
  ChartPrint p;
  p.area = {0, 0, width - 1, height - 1};
  p.squaresPerInch = 14;
  return p;
}

TEST(DoGrid, PagesGoDownEachColumnWithHeadersNamingTheirNeighbours) {
  PrintDocument doc;
  ChartPrint print = chart(200, 300);
  print.fullKey = FullKey{200, 300, 14, {}, true, {}, 1, {}};
  std::vector<int> progress;
  ASSERT_TRUE(do_grid(doc, PlainDesign(), print, [&](int p) { progress.push_back(p); }));
  // At 14 per inch a page holds 87 by 135 cells, so 200 by 300 needs 3 columns of 3 pages.
  ASSERT_EQ(doc.pageCount(), 10);  // 3 x 3 chart pages and the key
  EXPECT_TRUE(doc.recordedPage(0).header.isEmpty());
  EXPECT_EQ(doc.recordedPage(1).header.joined(), "||[p1] ^");
  EXPECT_EQ(doc.recordedPage(3).header.joined(), "< [p1]||");
  // The ninth page is in column 2, row 2, with three pages down: page 9 − 3 = 6 lies left and page
  // 8 lies above.
  EXPECT_EQ(doc.recordedPage(8).header.joined(), "< [p6]||[p8] ^");
  EXPECT_TRUE(doc.recordedPage(9).header.isEmpty());
  EXPECT_EQ(doc.recordedPage(0).border, 4);
  EXPECT_TRUE(textsOf(doc.recordedPage(9)).first().startsWith("Chart size : 200 x 300"));
  // Each of the nine chart pages reports 100 × k / 9 truncated (55.6 gives 55), and the last one
  // reports 100.
  EXPECT_EQ(progress, std::vector<int>({11, 22, 33, 44, 55, 66, 77, 88, 100}));
}

TEST(DoGrid, WithoutHeaderOrBorderNoPageHasThem) {
  PrintDocument doc;
  ChartPrint print = chart(200, 300);
  print.header = false;
  print.border = false;
  ASSERT_TRUE(do_grid(doc, PlainDesign(), print));
  for (int p = 0; p < doc.pageCount(); ++p) {
    EXPECT_TRUE(doc.recordedPage(p).header.isEmpty());
    EXPECT_EQ(doc.recordedPage(p).border, 0);
  }
}

TEST(DoGrid, ALineOfCellsPrints) {
  PrintDocument doc;
  std::vector<int> progress;
  // One cell wide and 300 high is a single column of three pages.
  ASSERT_TRUE(do_grid(doc, PlainDesign(), chart(1, 300), [&](int p) { progress.push_back(p); }));
  EXPECT_EQ(doc.pageCount(), 3);
  EXPECT_EQ(progress.back(), 100);
}

TEST(DoGrid, NothingToPrintLeavesNoPages) {
  PrintDocument doc;
  ASSERT_TRUE(do_grid(doc, PlainDesign(), chart(5, 5)));
  // After the failed call the document has no pages, even though a 5 by 5 chart printed into it
  // first.
  EXPECT_FALSE(do_grid(doc, PlainDesign(), chart(0, 0)));
  EXPECT_EQ(doc.pageCount(), 0);
  ChartPrint huge = chart(5, 5);
  // No squares per inch leaves no cell size, so nothing prints.
  huge.squaresPerInch = 0;
  EXPECT_FALSE(do_grid(doc, PlainDesign(), huge));
  // A 100-point page with 48-point margins leaves 4 points, less than one cell.
  doc.setPageLayout(QPageLayout(QPageSize(QSizeF(100, 100), QPageSize::Point),
                                QPageLayout::Portrait, QMarginsF(48, 48, 48, 48),
                                QPageLayout::Point));
  EXPECT_FALSE(do_grid(doc, PlainDesign(), chart(5, 5)));
  EXPECT_EQ(doc.pageCount(), 0);
}

}  // namespace
}  // namespace wz::print
