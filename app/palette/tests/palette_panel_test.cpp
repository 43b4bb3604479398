#include "palette_panel.h"

#include <gtest/gtest.h>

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
    panel_.attach(tools_, font_);
    panel_.resize(300, 400);
    panel_.show();
  }
  editor::ToolState tools_;
  QString font_ = QStringLiteral("Pellinor Software");
  palette::PalettePanel panel_;
};

struct RangeCase {
  int threads, height, maximum;
};

class ScrollRangeTest : public PalettePanelTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ScrollRangeTest, FollowsPaletteAndHeight) {
  setPlainThreads(GetParam().threads);
  panel_.ReDrawPalette();
  panel_.resize(300, GetParam().height);
  EXPECT_EQ(panel_.scrollBar()->maximum(), GetParam().maximum);
}

INSTANTIATE_TEST_SUITE_P(Panels, ScrollRangeTest,
                         ::testing::Values(RangeCase{3, 400, 0}, RangeCase{90, 400, 71},
                                           RangeCase{90, 1000, 41}, RangeCase{90, 2000, 0}));

TEST_F(PalettePanelTest, ScrollsInWholeRows) {
  setPlainThreads(90);
  panel_.ReDrawPalette();
  panel_.scrollBar()->setValue(3);
  EXPECT_EQ(panel_.surface()->y(), -60);
}

TEST_F(PalettePanelTest, AClickPicksTheRowUnderIt) {
  setPlainThreads(5);
  panel_.ReDrawPalette();
  QSignalSpy picked(&panel_, &palette::PalettePanel::threadPicked);
  QSignalSpy menu(&panel_, &palette::PalettePanel::menuRequested);
  QTest::mouseClick(panel_.surface(), Qt::LeftButton, {}, QPoint(30, 39));
  EXPECT_EQ(tools_.CurrentColour, 2);
  EXPECT_EQ(picked.count(), 1);
  // Below the last row: nothing is picked, but the right button still asks for the menu.
  QTest::mouseClick(panel_.surface(), Qt::RightButton, {}, QPoint(30, 150));
  EXPECT_EQ(tools_.CurrentColour, 2);
  EXPECT_EQ(menu.count(), 1);
}

TEST_F(PalettePanelTest, DrawsSwatchHighlightAndAlternativeBox) {
  setThreads({{"A", rgb(200, 10, 10)}, {"B", rgb(10, 10, 200)}});
  tools_.CurrentColour = 2;
  panel_.ReDrawPalette();
  const QImage& image = panel_.image();
  const QRgb face = panel_.palette().color(QPalette::Button).rgb();
  EXPECT_EQ(image.pixel(30, 10), platform::toQRgb(rgb(200, 10, 10))) << "swatch of thread 1";
  EXPECT_EQ(image.pixel(5, 10), qRgb(255, 255, 255)) << "thread 1 not highlighted";
  EXPECT_EQ(image.pixel(5, 30), face) << "thread 2 is current";
  const int32_t alt = palette::readEntry(2).SymbolColor;
  EXPECT_EQ(image.pixel(113, 37), platform::toQRgb(alt)) << "alternative colour box";
}

TEST_F(PalettePanelTest, TooltipNamesTheThreadUnderTheMouse) {
  setPlainThreads(3);
  panel_.hoverAt(45);
  EXPECT_EQ(panel_.surface()->toolTip(), "T3  name 3  info 3");
  panel_.hoverAt(200);
  EXPECT_EQ(panel_.surface()->toolTip(), "");
}

}  // namespace
}  // namespace wz::test
