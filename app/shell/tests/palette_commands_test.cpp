// The palette panel and the palette commands in the loaded main window.
#include <QFontMetrics>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "colour_flash.h"
#include "design_area.h"
#include "design_view.h"
#include "engine_text.h"
#include "palette.h"
#include "palette_entry.h"
#include "palette_events.h"
#include "palette_panel.h"
#include "palette_rows.h"
#include "platform/rgb.h"
#include "shell_fixture.h"
#include "tool.h"
#include "tool_table.h"

namespace wz::test {
namespace {

class PaletteCommandsTest : public ShellTest {
 protected:
  palette::PalettePanel& panel() { return *window_->designArea()->palettePanel; }
  QString threadStatus() { return tool("bndStatus", "threadname")->caption(); }
  // These are the thread numbers of palette entries 1 to maxPal, in order. Tests compare the whole
  // list before and after a command.
  QStringList numbers() {
    QStringList n;
    for (int i = 1; i <= eng::maxPal(); ++i) n << eng::palNumber(i);
    return n;
  }
};

TEST_F(PaletteCommandsTest, TheStatusBandShowsTheCurrentThread) {
  Mainform& w = showWindow(30, 30);
  // The status caption is the current colour's number and name.
  EXPECT_EQ(threadStatus(), palette::threadNumberAndName(w.editor().tools.CurrentColour));
  // This check rules out a caption that is a fixed name rather than the current thread's.
  EXPECT_NE(threadStatus(), "Pistachio Green Med");
  EXPECT_EQ(tool("bndStatus", "infoline")->caption(), "") << "no sample position either";
}

TEST_F(PaletteCommandsTest, AClickOnTheSecondRowPicksThread2) {
  Mainform& w = showWindow(30, 30);
  // A click at y 39 selects thread 2. The pixel checks then read row 2's swatch at (30, 30), its
  // button-coloured highlight at (5, 30) and the plain white of the old current row at (5, 50).
  QTest::mouseClick(panel().surface(), Qt::LeftButton, {}, QPoint(40, 39));
  EXPECT_EQ(w.editor().tools.CurrentColour, 2);
  EXPECT_EQ(threadStatus(), eng::palNumber(2) + "  " + eng::palName(2));
  const QImage& rows = panel().image();
  EXPECT_EQ(rows.pixel(30, 30), platform::toQRgb(eng::palColor(2))) << "the swatch of row 2";
  EXPECT_EQ(rows.pixel(5, 30), panel().palette().color(QPalette::Button).rgb());
  EXPECT_EQ(rows.pixel(5, 50), qRgb(255, 255, 255)) << "the old current row lost its highlight";
}

// Whoever changes the thread in hand, the status band follows it; a palette
// change that renames it shows the new name.
TEST_F(PaletteCommandsTest, TheStatusBandFollowsTheThreadInHandWhoeverChangesIt) {
  Mainform& w = showWindow(30, 30);
  // Thread 3 goes on the top-left visible cell, so the eyedropper pressed at view position (0.5,
  // 0.5) picks it up.
  eng::setFull(w.editor().view.ScrollCol, w.editor().view.ScrollRow, 3);
  w.editor().useTool(editor::EyedropperTool);
  w.editor().press(editor::CellEvent::at(0.5, 0.5, editor::LeftButton, editor::LeftButton));
  EXPECT_EQ(w.editor().tools.CurrentColour, 3);
  EXPECT_EQ(threadStatus(), palette::threadNumberAndName(3)) << "the eyedropper";
  // The colour is written directly rather than through a command, so the status must follow the
  // value itself.
  w.editor().tools.CurrentColour = 2;
  EXPECT_EQ(threadStatus(), palette::threadNumberAndName(2)) << "any other writer";
  // Renaming through the palette reaches the status band without any command.
  design::palette().setName(2, QStringLiteral("Renamed"));
  EXPECT_EQ(threadStatus(), eng::palNumber(2) + "  Renamed");
}

TEST_F(PaletteCommandsTest, ThePanelShowsEveryThreadNumberWholeAtItsFirstWidth) {
  showWindow(30, 30);
  const QFontMetrics text(palette::rowTextFont());
  // Each thread number, drawn from NumberX, must end inside the panel's surface.
  for (const QString& number : numbers())
    EXPECT_LE(palette::NumberX + text.horizontalAdvance(number), panel().surface()->width())
        << number.toStdString();
  EXPECT_LE(panel().x() + panel().width(), window_->designArea()->view->x())
      << "the design view stays right of the panel";
}

TEST_F(PaletteCommandsTest, TheScrollRangeFollowsTheWindow) {
  showWindow(30, 30);
  // Resizing makes the window shorter, and the scroll maximum grows. It counts 20-pixel rows plus
  // one row beyond the visible height. For example, with 50 threads and a 300-pixel panel, the
  // maximum is (1000 + 20 - 300) / 20 = 36.
  const int tall = panel().scrollBar()->maximum();
  window_->resize(1000, 400);
  QApplication::processEvents();
  EXPECT_EQ(panel().scrollBar()->maximum(),
            std::max(0, (20 * eng::maxPal() + 20 - panel().height()) / 20));
  EXPECT_GT(panel().scrollBar()->maximum(), tall);
}

TEST_F(PaletteCommandsTest, NoToRemoveCurrentKeepsSnapshotAndChangedFlag) {
  Mainform& w = showWindow(30, 30);
  const int threads = eng::maxPal();
  w.editor().doc.ChartDirty = 0;
  // Each answer serves one question. "No" leaves both the thread count and the clean flag as they
  // were.
  prompter_->answer(MsgAnswer::No);
  ASSERT_TRUE(w.dispatchTool("mnuRemoveCurrent"));
  EXPECT_EQ(eng::maxPal(), threads);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
  // "Yes" removes one thread, marks the design changed and moves the current colour to 1.
  prompter_->answer(MsgAnswer::Yes);
  w.dispatchTool("mnuRemoveCurrent");
  EXPECT_EQ(eng::maxPal(), threads - 1);
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
  EXPECT_EQ(w.editor().tools.CurrentColour, 1);
}

TEST_F(PaletteCommandsTest, AnEmptyCatalogueIsReportedBeforeAnyChange) {
  Mainform& w = showWindow(30, 30);
  w.editor().doc.ChartDirty = 0;
  const QStringList before = numbers();
  // The message must come first, with the palette and the changed flag untouched.
  w.dispatchTool("CONVAPP");
  EXPECT_EQ(numbers(), before);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
  EXPECT_EQ(shownTexts().value(0),
            "The Appleton catalogue holds no threads, so nothing was converted.");
}

// The catalogues are read when the conversions first show, not at start-up:
// files written after the window's load still count.
TEST_F(PaletteCommandsTest, ConversionsToCataloguesWithoutThreadsAreDisabled) {
  Mainform& w = loadWindow();
  // The catalogues are written after the window has loaded. DMC holds one thread before its STOP
  // line, and Paterna holds only the STOP line, which counts as no threads.
  writeFile("THREADS/DMC.Threads", "\"DMC    310\",\"Black\",0\r\n\"STOP\",\"\",0\r\n");
  writeFile("THREADS/Paterna_Wool.Threads", "\"STOP\",\"\",0\r\n");
  // The menu's aboutToShow is emitted by hand, which is when the catalogues are read.
  emit w.bar().band("popConvert")->menu()->aboutToShow();
  const struct {
    const char* tool;
    bool enabled;
  } cases[] = {{"CONVDMC", true},  {"CONVANC", false}, {"CONVMAD", false},  {"CONVJPC", false},
               {"CONVAPP", false}, {"CONVPAT", false}, {"CONVDMCW", false}, {"CONVANCW", false}};
  for (const auto& c : cases) EXPECT_EQ(tool("popConvert", c.tool)->enabled(), c.enabled) << c.tool;
}

TEST_F(PaletteCommandsTest, ConversionCanBeUndone) {
  // With a one-thread DMC catalogue, converting maps every palette entry to "DMC    310".
  writeFile("THREADS/DMC.Threads", "\"DMC    310\",\"Black\",0\r\n\"STOP\",\"\",0\r\n");
  Mainform& w = showWindow(30, 30);
  w.editor().doc.ChartDirty = 0;
  const QStringList before = numbers();
  w.dispatchTool("CONVDMC");
  EXPECT_EQ(numbers(), QStringList(before.size(), "DMC    310"));
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
  w.dispatchTool("btnUndo");
  EXPECT_EQ(numbers(), before);
}

TEST_F(PaletteCommandsTest, ASortKeepsTheCurrentThread) {
  Mainform& w = showWindow(30, 30);
  // Thread 3 is the only one in use, so sorting by usage moves it to position 1. The current
  // colour and the stitch's colour index both follow it there.
  eng::setFull(0, 0, 3);
  w.editor().tools.CurrentColour = 3;
  const QString current = eng::palNumber(3);
  w.dispatchTool("mnuSortByUsage");
  EXPECT_EQ(w.editor().tools.CurrentColour, 1) << "the only used thread goes first";
  EXPECT_EQ(eng::palNumber(1), current);
  EXPECT_EQ(eng::cell(0, 0).Color1, 1);
  // The window must be enabled again once the sort is done.
  EXPECT_TRUE(w.isEnabled());
}

TEST_F(PaletteCommandsTest, MarkAndUnmarkTickTheUsedThreads) {
  Mainform& w = showWindow(30, 30);
  eng::setFull(0, 0, 4);
  w.dispatchTool("mnuMarkUsed");
  EXPECT_TRUE(palette::inUse(4));
  EXPECT_FALSE(palette::inUse(5));
  w.dispatchTool("mnuUnmark");
  EXPECT_FALSE(palette::inUse(4));
}

// The panel follows the palette's announcements: the marking commands call
// no redraw of their own, and one marking repaints it once.
TEST_F(PaletteCommandsTest, AMarkingRepaintsThePanelOnceByItself) {
  showWindow(30, 30);
  eng::setFull(0, 0, 4);
  const QImage before = panel().image().copy();
  // The spy counts paletteChanged announcements. Each marking command must send exactly one, and
  // the panel's image must change with it and return to its first state after unmarking.
  QSignalSpy announced(&design::paletteEvents(), &design::PaletteEvents::paletteChanged);
  window_->dispatchTool("mnuMarkUsed");
  EXPECT_EQ(announced.count(), 1);
  EXPECT_NE(panel().image(), before) << "thread 4 ticked";
  window_->dispatchTool("mnuUnmark");
  EXPECT_EQ(announced.count(), 2);
  EXPECT_EQ(panel().image(), before);
}

TEST_F(PaletteCommandsTest, AlternativeColoursGoWhiteAndBack) {
  Mainform& w = showWindow(30, 30);
  w.dispatchTool("mnuAltWhite");
  // 16777215 is 0xFFFFFF, white as an RGB integer.
  EXPECT_EQ(eng::GetPalSymbolColor(eng::v16(2)), 16777215);
  w.dispatchTool("mnuAltOrig");
  EXPECT_EQ(eng::GetPalSymbolColor(eng::v16(2)), eng::palColor(2));
}

TEST_F(PaletteCommandsTest, FlashReachesTheColourFlash) {
  Mainform& w = showWindow(30, 30);
  w.dispatchTool("mnuFlash");
  EXPECT_TRUE(w.flash().running());
}

}  // namespace
}  // namespace wz::test
