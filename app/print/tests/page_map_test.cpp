/*
 * Checks drawPageMap, which draws one page showing the chart area to scale with a grid of the
 * pages it will print on. The page also carries a page count and either the welcome or the
 * changed-settings text. The map helper draws on the fixture's document at 14 stitches per inch
 * and expects exactly one page. From the cases, a page holds 87 columns by 135 rows at this size.
 */
#include "page_map.h"

#include <gtest/gtest.h>

#include "recorded_texts.h"

namespace wz::print {
namespace {

using test::opsOf;
using test::textsOf;

class PageMap : public ::testing::Test {
 protected:
  const RecordedPage& map(int width, int height, bool welcome = true) {
    drawPageMap(doc_, width, height, *get_sizes(doc_.page(), 14, false), welcome);
    EXPECT_EQ(doc_.pageCount(), 1);
    return doc_.recordedPage(0);
  }
  PrintDocument doc_;
};

TEST_F(PageMap, DrawsTheAreaToScaleWithThePageOutlinesAndCount) {
  const RecordedPage& page = map(200, 300);
  QStringList texts = textsOf(page);
  // 200 by 300 stitches need 3 pages across at 87 columns each and 3 down at 135 rows each, so 9
  // pages.
  EXPECT_EQ(texts.takeLast(), "9 pages.");
  EXPECT_EQ(texts.join(' '), pageMapWelcome());
  EXPECT_GT(texts.size(), 1) << "wrapped inside the margins";
  const auto rects = opsOf<RectOp>(page);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].corner1, QPoint(1440, 2880));
  // The 300-row side maps to 5760 twips, 4 inches, so each stitch is 19.2 twips and the 200-column
  // side is 3840.
  EXPECT_EQ(rects[0].corner2, QPoint(1440 + 200 * 19.2, 2880 + 5760));  // the longer side: 4 in
  const auto lines = opsOf<LineOp>(page);
  ASSERT_EQ(lines.size(), 8u);  // 3 pages across and down: 4 lines each way
  EXPECT_EQ(lines[1].from.x(), qRound(1440 + 87 * 19.2));
  // Outlines cover whole pages, so the last vertical line sits at 261 columns, past the 200-column
  // area.
  EXPECT_EQ(lines[3].from.x(), qRound(1440 + 3 * 87 * 19.2));  // past the area: whole pages
  EXPECT_EQ(lines[4].from, QPoint(1440, 2880));
  const auto brushes = opsOf<BrushOp>(page);
  // The area is filled grey and then hatched with brush style 7.
  EXPECT_EQ(brushes[1].colour, 0xA0A0A0);
  EXPECT_EQ(brushes[2].style, 7);
  const auto pens = opsOf<PenOp>(page);
  ASSERT_EQ(pens.size(), 3u);  // black, red for the outlines, black again
  EXPECT_EQ(pens[1].colour, 0x0000FF);
}

TEST_F(PageMap, AOnePageAreaFillsItsPageOutline) {
  const RecordedPage& page = map(87, 135);
  const auto rect = opsOf<RectOp>(page).at(0);
  const auto lines = opsOf<LineOp>(page);
  ASSERT_EQ(lines.size(), 4u);
  // With the area exactly one page, the page outline's far edges land on the area rectangle's
  // corner.
  EXPECT_EQ(lines[1].from.x(), rect.corner2.x());
  EXPECT_EQ(lines[3].from.y(), rect.corner2.y());
  EXPECT_EQ(textsOf(page).last(), "1 pages.");
}

TEST_F(PageMap, LaterMapsSayTheSettingsChanged) {
  EXPECT_EQ(textsOf(map(10, 10, false)).first(), pageMapChanged());  // one line
}

TEST_F(PageMap, AnEmptyAreaHasNoPagesAndNoFigures) {
  // Any zero side gives an empty area.
  for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}}) {
    const RecordedPage& page = map(w, h);
    EXPECT_EQ(textsOf(page).last(), "0 pages.");
    EXPECT_TRUE(opsOf<RectOp>(page).empty());
    EXPECT_TRUE(opsOf<LineOp>(page).empty());
  }
}

}  // namespace
}  // namespace wz::print
