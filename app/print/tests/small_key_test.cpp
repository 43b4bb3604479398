/*
 * Draws a small key for n generated threads onto a recorded PrintDocument. It then checks row
 * height and symbol font size against the thread count, the rectangles, lines and texts each style
 * draws, where the thread numbers stand, and the frame drawn when there are no threads.
 */
#include "small_key.h"

#include <gtest/gtest.h>

#include "recorded_texts.h"

namespace wz::print {
namespace {

using test::opsOf;
using test::textsOf;

std::vector<KeyEntry> threads(int n) {
  std::vector<KeyEntry> used;
  for (int i = 1; i <= n; ++i)
    used.push_back({i, 0x0000FF, 0x00FF00, 64 + i, QString::number(300 + i), {}, {}, 2});
  return used;
}

RecordedPage smallKey(int n, int style) {
  PrintDocument doc;
  doc.startDoc();
  drawSmallKey(doc, threads(n), style, "Pellinor Software");
  doc.endDoc();
  return doc.recordedPage(0);
}

TEST(SmallKey, RowHeightAndSymbolSizeFollowTheNumberOfThreads) {
  const PageGeometry a4 = PrintDocument().page();
  // Both rows fill the same height: 60 × 231 = 90 × 154 = 13860. With no threads the row is 0, not
  // a division by zero.
  EXPECT_EQ(smallKeyRow(a4, 60), 231);
  EXPECT_EQ(smallKeyRow(a4, 90), 154);
  EXPECT_EQ(smallKeyRow(a4, 0), 0);
  const auto fonts = opsOf<FontOp>(smallKey(60, 1));
  EXPECT_EQ(fonts.back().size, 200);  // 12 points held to 10
  EXPECT_EQ(opsOf<FontOp>(smallKey(90, 1)).back().size, 160);
}

TEST(SmallKey, EachStyleDrawsItsSample) {
  struct Case {
    int style;
    size_t rects, lines, texts;
  };
  for (const Case& c :
       {Case{0, 4, 0, 3}, Case{1, 1, 0, 6}, Case{2, 1, 0, 6}, Case{3, 4, 0, 6}, Case{4, 1, 6, 3}}) {
    const RecordedPage page = smallKey(3, c.style);
    EXPECT_EQ(opsOf<RectOp>(page).size(), c.rects) << c.style;
    EXPECT_EQ(opsOf<LineOp>(page).size(), c.lines) << c.style;
    EXPECT_EQ(textsOf(page).size(), c.texts) << c.style;
  }
}

TEST(SmallKey, NumbersStandInRowsDownTheStrip) {
  const auto texts = opsOf<TextOp>(smallKey(60, 0));
  ASSERT_EQ(texts.size(), 60u);
  EXPECT_EQ(texts[0].text, "301");
  // The first number stands 1440 + 200 + 50 units from the left edge. Each next row sits just over
  // 230 units lower.
  EXPECT_EQ(texts[0].baseline.x(), 1440 + 200 + 50);
  EXPECT_LT(texts[1].baseline.y() - texts[0].baseline.y(), 232);
  EXPECT_GT(texts[1].baseline.y() - texts[0].baseline.y(), 230);
}

TEST(SmallKey, NoThreadsLeavesTheFrameAlone) {
  const RecordedPage page = smallKey(0, 0);
  // With no threads, only the frame rectangle is drawn, with corner radius 100.
  ASSERT_EQ(opsOf<RectOp>(page).size(), 1u);
  EXPECT_EQ(opsOf<RectOp>(page)[0].rx, 100);
  EXPECT_TRUE(textsOf(page).isEmpty());
}

}  // namespace
}  // namespace wz::print
