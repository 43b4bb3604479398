/*
 * Tests the palette panel through its public methods and simulated mouse events. They cover the
 * scroll range, whole-row scrolling, picking by click, drawn pixels, growth of the picture,
 * drawing deferred while hidden, tooltips and the strands column. Each test fills the engine's
 * palette with the fixture's setters, then works a shown 300 by 400 panel attached to a local
 * ToolState and symbol font name.
 */
#include "palette_panel.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "palette_fixture.h"
#include "palette_rows.h"
#include "platform/rgb.h"
#include "tool_state.h"

namespace wz::test {
namespace {

using platform::rgb;

class PalettePanelTest : public PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    // Attached before showing, so the first redraw reads the tools and the font name.
    panel_.attach(tools_, font_);
    panel_.resize(300, 400);
    panel_.show();
  }
  editor::ToolState tools_;
  // The symbols' family name only. The tests look at swatch, box, background and text-gap pixels,
  // not at symbols.
  QString font_ = QStringLiteral("Pellinor Software");
  palette::PalettePanel panel_;
};

struct RangeCase {
  int threads, height, maximum;
};

class ScrollRangeTest : public PalettePanelTest, public ::testing::WithParamInterface<RangeCase> {};

// The resize comes after the redraw, and resizeEvent recomputes the range for the new height.
TEST_P(ScrollRangeTest, FollowsPaletteAndHeight) {
  setPlainThreads(GetParam().threads);
  panel_.ReDrawPalette();
  panel_.resize(300, GetParam().height);
  EXPECT_EQ(panel_.scrollBar()->maximum(), GetParam().maximum);
}

// 90 threads in 1000 pixels give (1800 + 20 - 1000) / 20 = 41. In 2000 pixels the count is
// negative, so 0.
INSTANTIATE_TEST_SUITE_P(Panels, ScrollRangeTest,
                         ::testing::Values(RangeCase{3, 400, 0}, RangeCase{90, 400, 71},
                                           RangeCase{90, 1000, 41}, RangeCase{90, 2000, 0}));

TEST_F(PalettePanelTest, ScrollsInWholeRows) {
  setPlainThreads(90);
  panel_.ReDrawPalette();
  panel_.scrollBar()->setValue(3);
  // Three rows of 20 pixels move the surface up by 60.
  EXPECT_EQ(panel_.surface()->y(), -60);
}

TEST_F(PalettePanelTest, AClickPicksTheRowUnderIt) {
  setPlainThreads(5);
  panel_.ReDrawPalette();
  QSignalSpy picked(&panel_, &palette::PalettePanel::threadPicked);
  QSignalSpy menu(&panel_, &palette::PalettePanel::menuRequested);
  // y 39 lies in row 39 / 20 + 1 = 2.
  QTest::mouseClick(panel_.surface(), Qt::LeftButton, {}, QPoint(30, 39));
  EXPECT_EQ(tools_.CurrentColour, 2);
  EXPECT_EQ(picked.count(), 1);
  // Below the last row: nothing is picked, but the right button still asks for the menu.
  QTest::mouseClick(panel_.surface(), Qt::RightButton, {}, QPoint(30, 150));
  // y 150 lies in row 8, beyond the five threads, so no pick is made, while the right button still
  // emits menuRequested.
  EXPECT_EQ(tools_.CurrentColour, 2);
  EXPECT_EQ(menu.count(), 1);
}

TEST_F(PalettePanelTest, DrawsSwatchHighlightAndAlternativeBox) {
  setThreads({{"A", rgb(200, 10, 10)}, {"B", rgb(10, 10, 200)}});
  tools_.CurrentColour = 2;
  panel_.ReDrawPalette();
  const QImage& image = panel_.image();
  const QRgb face = panel_.palette().color(QPalette::Button).rgb();
  // x 30 lies inside the swatch, which spans x 12..58.
  EXPECT_EQ(image.pixel(30, 10), platform::toQRgb(rgb(200, 10, 10))) << "swatch of thread 1";
  EXPECT_EQ(image.pixel(5, 10), qRgb(255, 255, 255)) << "thread 1 not highlighted";
  // x 5 is left of the swatch, and no tick is drawn because setThreads clears the in-use marks, so
  // only the highlight shows there.
  EXPECT_EQ(image.pixel(5, 30), face) << "thread 2 is current";
  const int32_t alt = palette::readEntry(2).SymbolColor;
  // The pixel lies inside row 2's box, which spans x 98..114 and y 20..38.
  EXPECT_EQ(image.pixel(113, 37), platform::toQRgb(alt)) << "alternative colour box";
}

// The picture holds the rows in use, not room for 90: a row beyond it
// extends it and keeps the rows already drawn; the surface is white below.
TEST_F(PalettePanelTest, ThePictureHoldsTheRowsInUseAndGrowsWithThem) {
  setPlainThreads(3);
  panel_.ReDrawPalette();
  EXPECT_EQ(panel_.image().height(), 3 * palette::RowHeight);
  int16_t five = 5;
  // SetMaxPal alone emits no paletteChanged, so only DrawSinglePalette(5) grows the picture.
  eng::SetMaxPal(&five);  // threads added without an announcement
  eng::setPalColor(5, rgb(10, 200, 10));
  panel_.DrawSinglePalette(5);
  const QImage& grown = panel_.image();
  ASSERT_EQ(grown.height(), 5 * palette::RowHeight);
  // setPlainThreads gives thread i the colour i * 1000.
  EXPECT_EQ(grown.pixel(30, palette::rowTop(1) + 10), platform::toQRgb(1000)) << "row 1 kept";
  EXPECT_EQ(grown.pixel(30, palette::rowTop(5) + 10), platform::toQRgb(rgb(10, 200, 10)))
      << "row 5 drawn";
  setPlainThreads(40);
  panel_.ReDrawPalette();
  ASSERT_EQ(panel_.image().height(), 40 * palette::RowHeight);
  // grab paints the surface, which draws the image and fills white below it. The surface is 1800
  // pixels high, so row 41 at y 800 is inside it.
  const QImage shown = panel_.surface()->grab().toImage();
  for (int i : {1, 20, 40})
    EXPECT_EQ(shown.pixel(30, palette::rowTop(i) + 10), platform::toQRgb(i * 1000)) << "row " << i;
  EXPECT_EQ(shown.pixel(30, palette::rowTop(41) + 10), qRgb(255, 255, 255)) << "below the rows";
}

// Start-up fills the palette while the window is hidden: the rows are drawn
// when the panel shows, from the palette as it is then.
TEST_F(PalettePanelTest, AHiddenPanelDrawsItsRowsWhenShown) {
  setPlainThreads(3);
  panel_.hide();
  // While hidden, the redraw is only marked as due.
  panel_.ReDrawPalette();
  int16_t four = 4;
  eng::SetMaxPal(&four);  // changes the hidden panel was not told of
  eng::setPalColor(4, rgb(10, 200, 10));
  // Painting on show asks for image(), which draws from MaxPal 4 as it is now.
  panel_.show();
  const QImage shown = panel_.surface()->grab().toImage();
  EXPECT_EQ(shown.pixel(30, palette::rowTop(4) + 10), platform::toQRgb(rgb(10, 200, 10)));
}

TEST_F(PalettePanelTest, TooltipNamesTheThreadUnderTheMouse) {
  setPlainThreads(3);
  // y 45 lies in row 3.
  panel_.hoverAt(45);
  EXPECT_EQ(panel_.surface()->toolTip(), "T3  name 3  info 3");
  // y 200 lies in row 11, beyond the three threads, so the tooltip is cleared.
  panel_.hoverAt(200);
  EXPECT_EQ(panel_.surface()->toolTip(), "");
}

// The strands text starts after the widest number, whatever the font: a
// white gap follows each number's last pixel.
TEST_F(PalettePanelTest, TheStrandsColumnStartsAfterTheWidestNumber) {
  // Sixteen 'W's are wider than the ten-'W' floor, so the strands column moves right.
  const char* wide = "WWWWWWWWWWWWWWWW";
  setThreads({{"DMC    310", rgb(0, 0, 0)}, {wide, rgb(0, 0, 0)}});
  // At 500 wide the image is 484 pixels, wide enough to hold the moved column.
  panel_.resize(500, 400);
  panel_.ReDrawPalette();
  const QFontMetrics metrics(palette::rowTextFont());
  const int numberEnd = palette::NumberX + metrics.horizontalAdvance(QLatin1String(wide));
  const QImage& image = panel_.image();
  // Rows 1 and 2 span y 0..39. Two pixels past the widest number, each row must still show its
  // background, which is the same as at its right edge.
  for (int y = palette::rowTop(1); y < palette::rowTop(3); ++y)
    EXPECT_EQ(image.pixel(numberEnd + 2, y), image.pixel(image.width() - 1, y))
        << "the row's background at pixel row " << y;
  // Ten characters are no wider than the ten-'W' floor, which fits before 215 in this font.
  EXPECT_EQ(palette::strandsColumn(palette::rowTextFont(), {"DMC    310"}), palette::StrandsX)
      << "rows keep their pixels where the numbers fit";
  for (int points : {10, 14, 20}) {
    QFont font = palette::rowTextFont();
    font.setPointSize(points);
    const int longest = QFontMetrics(font).horizontalAdvance(QStringLiteral("MMMMMMMMMM"));
    // Whatever the size, ten characters fit before the column.
    EXPECT_GE(palette::strandsColumn(font), palette::NumberX + longest) << points << " points";
  }
}

}  // namespace
}  // namespace wz::test
