/*
 * Checks that DesignChartSource reads stitches and palette data out of the design engine and that
 * do_grid prints them. The fixture clears a 20 by 20 grid and gives palette entry 4 a colour,
 * symbol colour, symbol and strand count, so each test sets only the cells it needs.
 */
#include "design_chart_source.h"

#include <gtest/gtest.h>

#include "chart_document.h"
#include "design_engine.h"
#include "engine.h"
#include "engine_values.h"
#include "recorded_texts.h"

namespace wz::print {
namespace {

using test::opsOf;

class DesignSource : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setBounds(20, 20);
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) eng::setFull(x, y, 0);
    eng::setPalColor(4, 0x0000FF);
    eng::SetPalSymbolColor(eng::v16(4), eng::v32(0x00FF00));
    eng::SetPalSymbol(eng::v16(4), eng::v16('K'));
    eng::SetPalStrands(eng::v16(4), eng::v16(3));
  }
  BackStitches back_;
  FrenchKnots knots_;
};

TEST_F(DesignSource, ReadsCellsAndPaletteFromTheEngine) {
  eng::setFull(2, 3, 4);
  const DesignChartSource source(back_, knots_);
  const StitchCellData c = source.cell(2, 3);
  EXPECT_EQ(c.color1, 4);
  EXPECT_EQ(c.direction, 0);
  EXPECT_EQ(source.colour(4), 0x0000FF);
  EXPECT_EQ(source.symbolColour(4), 0x00FF00);
  EXPECT_EQ(source.symbol(4), 'K');
  EXPECT_EQ(source.strands(4), 3);
  // Indexes outside the palette read as zero rather than failing.
  for (int bad : {-1, 100, 3000}) {
    EXPECT_EQ(source.colour(bad), 0);
    EXPECT_EQ(source.strands(bad), 0);
  }
  // Cells outside the 20 by 20 bounds read as empty.
  EXPECT_EQ(source.cell(-1, 0).color1, 0);
  EXPECT_EQ(source.cell(0, 1000).color1, 0);
}

TEST_F(DesignSource, PrintsTheDesignsStitchesAndBackstitches) {
  eng::setFull(2, 3, 4);
  // The backstitch uses palette entry 4, so its pen colour is that entry's 0x0000FF.
  back_.Add("a", 1, 1, 4, 1, 4);
  const DesignChartSource source(back_, knots_);
  ChartPrint print;
  print.area = {0, 0, 9, 9};
  print.squaresPerInch = 14;
  print.options.style = 0;
  PrintDocument doc;
  ASSERT_TRUE(do_grid(doc, source, print));
  const auto rects = opsOf<RectOp>(doc.recordedPage(0));
  // Only cell (2, 3) is stitched, so exactly one square is drawn.
  ASSERT_EQ(rects.size(), 1u);
  // The chart starts 1440 twips in and each square is 102 twips at 14 per inch, so column 2, row 3
  // begins at 1644, 1746.
  EXPECT_EQ(rects[0].corner1, QPoint(1440 + 2 * 102, 1440 + 3 * 102));
  const auto pens = opsOf<PenOp>(doc.recordedPage(0));
  EXPECT_TRUE(std::any_of(pens.begin(), pens.end(), [](const PenOp& p) {
    return p.colour == 0x0000FF && p.width == 15;  // the backstitch: c × 0.15
  }));
}

}  // namespace
}  // namespace wz::print
