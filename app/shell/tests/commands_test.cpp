/*
 * Drives the main window through its command dispatch and checks what each command leaves behind:
 * the current tool and shape mode, which tools are checked, the status and info captions, the
 * zoom, the document and the progress strip. Every test starts from the ShellTest fixture's
 * loadWindow(), then dispatches commands by tool name or works the tools found by tool(band,
 * name). Dialog and message-box replies are queued on prompter_ before the command that raises
 * them, and what was shown is read back from it afterwards. Engine state is set and read through
 * the eng functions around the window.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "app_state.h"
#include "colour_flash.h"
#include "command_registry.h"
#include "design_view.h"
#include "engine.h"
#include "engine_values.h"
#include "message_file.h"
#include "shell_fixture.h"
#include "shell_services.h"
#include "tool_selection.h"
#include "vantle_bar.h"

namespace wz::test {
namespace {

// Adds nothing to ShellTest; it exists only to give these tests their own suite name.
class CommandsTest : public ShellTest {};

// Every button of the layout has its command; tools that open a menu may
// have none.
TEST_F(CommandsTest, EveryLayoutButtonHasACommand) {
  Mainform& w = loadWindow();
  // The full registry is used here only to look names up; the window dispatches from its own
  // commands.
  const CommandRegistry registry = allCommands();
  QFile file(COMMAND_LAYOUT_PATH);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  for (const platform::BandSpec& band : platform::parseLayout(QString::fromUtf8(file.readAll()))) {
    for (const platform::ToolSpec& t : band.tools) {
      // Only plain buttons need a command: other kinds are skipped, and a button with a subBand
      // opens that band's menu instead.
      if (t.kind != platform::ToolKind::Button || !t.subBand.isEmpty()) continue;
      EXPECT_TRUE(registry.contains(t.name)) << t.name.toStdString();
    }
  }
  // dispatchTool reports true for a registered name and false for an unknown one.
  EXPECT_TRUE(w.dispatchTool("mnuRefresh"));
  EXPECT_FALSE(w.dispatchTool("noSuchTool"));
}

// A fresh registry starts empty, so only the second add of btnFull throws; building allCommands
// without a throw shows the full set repeats no name.
TEST_F(CommandsTest, ANameRegisteredTwiceIsRefused) {
  CommandRegistry r;
  r.add("btnFull", [](CommandContext&, const QString&) {});
  EXPECT_THROW(r.add("btnFull", [](CommandContext&, const QString&) {}), DuplicateCommand);
  EXPECT_NO_THROW(allCommands());
}

TEST_F(CommandsTest, HelpAboutShowsTheAboutBox) {
  Mainform& w = loadWindow();
  // One name may yield several tools, one for each band the entry appears in, and every one of
  // them must be enabled.
  for (platform::Tool* shown : w.bar().tools("miHAbout")) EXPECT_TRUE(shown->enabled());
  // The press on cmdOK is queued first, so the about box is answered as soon as it opens.
  prompter_->act({WindowAction::Press, "cmdOK", {}});
  EXPECT_TRUE(w.dispatchTool("miHAbout"));
  EXPECT_EQ(prompter_->dialogs().last(), "frmAbout");
}

TEST_F(CommandsTest, AnyCommandCancelsAnArmedPasteFirst) {
  Mainform& w = loadWindow();
  // Tool 10 with btnFull unchecked is the state mnuGrid must undo: afterwards CurrentTool is back
  // at 0 and btnFull is checked again.
  w.selectTool(10);
  tool("popTools", "btnFull")->setChecked(false);
  w.dispatchTool("mnuGrid");
  EXPECT_EQ(w.editor().tools.CurrentTool, 0);
  EXPECT_TRUE(tool("popTools", "btnFull")->checked());
}

TEST_F(CommandsTest, PastingWithNothingToPasteSaysSo) {
  Mainform& w = loadWindow();
  w.dispatchTool("btnPaste");
  ASSERT_FALSE(prompter_->shown().empty());
  // The expected text joins messages 84 and 85, and message 35 is the title; the tool stays at 0.
  EXPECT_EQ(prompter_->shown().back().text, messages().joined({84, 85}));
  EXPECT_EQ(prompter_->shown().back().title, msg(35));
  EXPECT_EQ(w.editor().tools.CurrentTool, 0);
}

TEST_F(CommandsTest, ShapeVariantsCheckTheirParentToolAndSetTheShapeMode) {
  Mainform& w = loadWindow();
  // A shape variant selects its parent's tool (6, btnRect) and sets ShapeMode 1; btnRect alone
  // resets the mode to 0, a circle variant sets 3, and btnKnots (13) leaves the mode untouched.
  w.dispatchTool("mnuHollowRect");
  EXPECT_EQ(w.editor().tools.CurrentTool, 6);
  EXPECT_EQ(w.editor().tools.ShapeMode, 1);
  EXPECT_TRUE(tool("popTools", "btnRect")->checked());
  EXPECT_FALSE(tool("popTools", "btnFull")->checked());
  EXPECT_EQ(tool("bndStatus", "status")->caption(), msg(24));
  w.dispatchTool("btnRect");
  EXPECT_EQ(w.editor().tools.ShapeMode, 0);
  w.dispatchTool("mnuBackCircles");
  EXPECT_EQ(w.editor().tools.ShapeMode, 3);
  w.dispatchTool("btnKnots");
  EXPECT_EQ(w.editor().tools.CurrentTool, 13);
  EXPECT_EQ(w.editor().tools.ShapeMode, 3) << "unchanged";
  EXPECT_EQ(tool("bndStatus", "status")->caption(), "MODE: French Knots") << "every tool has one";
}

TEST_F(CommandsTest, TheCurrentToolIsPressedAndTheViewStyleTicked) {
  Mainform& w = loadWindow();
  w.dispatchTool("btnKnots");
  EXPECT_TRUE(tool("bndToolbar", "btnKnots")->checked());
  EXPECT_FALSE(tool("bndToolbar", "btnFull")->checked());
  // Only tool buttons are checkable; commands such as btnPrint and mnuRefresh stay plain actions.
  EXPECT_FALSE(tool("bndToolbar", "btnPrint")->action()->isCheckable()) << "not a tool";
  const std::pair<const char*, const char*> modes[] = {{"btnBeads", "MODE: Beads"},
                                                       {"btnAuto", "MODE: Automatic Outline"},
                                                       {"mnuEyeDrop", "MODE: EyeDropper"}};
  // Each caption is checked right after its own command, so a caption lagging one tool behind
  // fails.
  for (auto [command, mode] : modes) {
    w.dispatchTool(command);
    EXPECT_EQ(tool("bndStatus", "status")->caption(), mode) << "not the previous tool's";
  }
  // mnuEyeDrop is dispatched by a menu name, yet its bndToolbar twin is the one pressed.
  EXPECT_TRUE(tool("bndToolbar", "mnuEyeDrop")->checked());
  EXPECT_FALSE(tool("bndToolbar", "btnKnots")->checked());
  // The view styles behave as a group: checking one unchecks the last, and mnuAida checks
  // btnStitchedView.
  EXPECT_TRUE(tool("popView", "btnColourBlock")->checked()) << "the style at start";
  w.dispatchTool("btnColourSymbols");
  EXPECT_TRUE(tool("popView", "btnColourSymbols")->checked());
  EXPECT_FALSE(tool("popView", "btnColourBlock")->checked());
  w.dispatchTool("mnuAida");
  EXPECT_TRUE(tool("popView", "btnStitchedView")->checked());
  EXPECT_FALSE(tool("popView", "btnColourSymbols")->checked());
  EXPECT_FALSE(tool("popView", "mnuRefresh")->action()->isCheckable());
}

TEST_F(CommandsTest, TheZoomListGivesThreeToFiftyTwoPixelCells) {
  Mainform& w = loadWindow();
  platform::Tool* zoom = tool("bndToolbar", "btnZoom");
  // Each pair is an index and its expected cell size, which is the index plus three: 0 gives 3, 5
  // gives 8 and 49 gives 52.
  const std::pair<int, int> cases[] = {{0, 3}, {5, 8}, {49, 52}};
  for (auto [index, pixels] : cases) {
    zoom->setComboIndex(index);
    EXPECT_EQ(w.editor().view.ZoomPixels, pixels) << zoom->action()->text().toStdString();
  }
  // The two btnZoom lists follow each other both ways, and either one sets the zoom.
  EXPECT_EQ(tool("popView", "btnZoom")->comboIndex(), 49) << "the menu's list follows";
  tool("popView", "btnZoom")->setComboIndex(5);
  EXPECT_EQ(w.editor().view.ZoomPixels, 8) << "and works as well";
  EXPECT_EQ(zoom->comboIndex(), 5);
  // Once the list is disabled, a new index leaves ZoomPixels at 8.
  zoom->setEnabled(false);
  zoom->setComboIndex(1);
  EXPECT_EQ(w.editor().view.ZoomPixels, 8) << "a disabled zoom list does nothing";
}

TEST_F(CommandsTest, PickingAZoomFromTheDisplayMenuClosesIt) {
  Mainform& w = loadWindow();
  w.show();
  QMenu* menu = w.bar().band("popView")->menu();
  menu->popup(w.mapToGlobal(QPoint(10, 10)));
  // Events are processed so that the popup is actually visible before the pick.
  QApplication::processEvents();
  ASSERT_TRUE(menu->isVisible());
  auto* zoom = menu->findChild<QComboBox*>("btnZoom");
  ASSERT_NE(zoom, nullptr);
  zoom->setCurrentIndex(2);
  // setCurrentIndex alone does not emit activated, the signal a user's pick sends, so the test
  // emits it; index 2 gives 2 + 3 = 5 pixels.
  emit zoom->activated(2);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(w.editor().view.ZoomPixels, 5);
}

TEST_F(CommandsTest, TheStitchedViewFaceOpensTheClothStyles) {
  Mainform& w = loadWindow();
  w.show();
  QToolBar* views = w.bar().band("bndView")->toolBar();
  // widgetForAction gives the button the toolbar draws for that action, the face that receives the
  // click.
  QWidget* face = views->widgetForAction(tool("bndView", "btnStitchedView")->action());
  ASSERT_NE(face, nullptr);
  QMenu* styles = w.bar().band("PopClothStyle")->menu();
  bool opened = false;
  // The zero timer runs once an event loop turns, including a nested loop a menu may run while
  // open; it records whether the styles menu is showing and hides it so the click can return.
  QTimer::singleShot(0, styles, [&] {
    opened = styles->isVisible();
    styles->hide();
  });
  // The click lands 4 pixels in from the face's left edge, at half its height.
  QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(4, face->height() / 2));
  QApplication::processEvents();
  EXPECT_TRUE(opened);
}

TEST_F(CommandsTest, MenuEntriesShowTheirHelpTextWhileHighlighted) {
  Mainform& w = loadWindow();
  // The signal is emitted directly, as hovering the entry would; mnuNew has no help, so the info
  // line empties.
  emit w.bar().toolHighlighted(tool("popEdit", "mnuCrop"));
  EXPECT_EQ(tool("bndStatus", "infoline")->caption(), "Reduce the chart to only the used portion");
  emit w.bar().toolHighlighted(tool("popFile", "mnuNew"));
  EXPECT_EQ(tool("bndStatus", "infoline")->caption(), "");
  emit w.bar().toolHighlighted(tool("popEdit", "mnuCrop"));
  // Hiding the menu clears the help even though the last entry highlighted had some.
  emit w.findChild<QMenu*>("popEdit")->aboutToHide();
  EXPECT_EQ(tool("bndStatus", "infoline")->caption(), "") << "the help goes with the menu";
}

TEST_F(CommandsTest, NewAsksAboutAChangedDesignThenStartsAfresh) {
  Mainform& w = loadWindow();
  // A filled cell, a palette of 7 and the dirty flag make the design changed, so New warns before
  // it clears anything.
  eng::SetFull(eng::v16(5), eng::v16(5), eng::v16(3));
  eng::SetMaxPal(eng::v16(7));
  w.editor().doc.ChartDirty = 1;
  // The No reply is queued before the warning appears; the test expects the clear to go ahead
  // after it.
  prompter_->answer(MsgAnswer::No);
  w.dispatchTool("mnuNew");
  EXPECT_EQ(prompter_->shown().back().title, "About to clear the screen!");
  EXPECT_EQ(prompter_->shown().back().icon, MsgIcon::Critical);
  EXPECT_EQ(eng::GetUsed(eng::v16(5), eng::v16(5)), 0);
  EXPECT_EQ(eng::GetMaxPal(), 50) << "the default palette again";
  EXPECT_EQ(w.windowTitle(), "Weftanza 'Studio' - Noname.Chart");
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
}

TEST_F(CommandsTest, BookmarkAndRedoNamesKeepTheCaptionsFileName) {
  Mainform& w = loadWindow();
  // The bookmark file leaves the title on the previous chart, and the redo file leaves
  // CurrentFileName unchanged; a user's file merely named REDO.CHART is kept.
  w.SetChartCaption("/charts/Rose.CHART");
  w.SetChartCaption(w.places().bookmarksFolder() + "BMK10_00.CHART");
  EXPECT_EQ(w.windowTitle(), "Weftanza 'Studio' - /charts/Rose.CHART");
  w.SetChartCaption(w.places().redoFile());
  EXPECT_EQ(w.editor().doc.CurrentFileName, "/charts/Rose.CHART");
  w.SetChartCaption("/charts/bmk/REDO.CHART");  // a user's own chart, whatever its name
  EXPECT_EQ(w.editor().doc.CurrentFileName, "/charts/bmk/REDO.CHART");
}

TEST_F(CommandsTest, ProgressNeedsBothCountsAboveZero) {
  Mainform& w = loadWindow();
  VantleBar* strip = w.progressStrip();
  showProgress(strip, 10, 5);
  EXPECT_EQ(strip->Percentage(), 40);
  // A call with either count at zero is ignored, so the 40 from the first call remains until
  // resetProgress sets 0.
  showProgress(strip, 0, 5);
  showProgress(strip, 10, 0);
  EXPECT_EQ(strip->Percentage(), 40);
  resetProgress(strip);
  EXPECT_EQ(strip->Percentage(), 0);
}

TEST_F(CommandsTest, TheProgressBarShowsInTheHighlightColour) {
  Mainform& w = loadWindow();
  const QPalette& colours = w.progressStrip()->palette();
  EXPECT_EQ(w.progressStrip()->BackColor(), colours.color(QPalette::Highlight));
  EXPECT_NE(w.progressStrip()->BackColor(), colours.color(QPalette::Button));
}

TEST_F(CommandsTest, ToolsLoadTheirCursorsAndAMissingOneLeavesABlankCursor) {
  Mainform& w = loadWindow();
  // cursorFileOf maps a tool number to its cursor file name.
  EXPECT_EQ(cursorFileOf(4), "botl.cur");
  EXPECT_EQ(cursorFileOf(16), "eyedrop.cur");
  SelectTool(w.editor(), appDir_, w.designView(), 10);
  auto inked = [&w] {
    const QImage cursor = w.designView()->cursor().pixmap().toImage();
    for (int y = 0; y < cursor.height(); ++y)
      for (int x = 0; x < cursor.width(); ++x)
        if (qAlpha(cursor.pixel(x, y)) != 0) return true;
    return false;
  };
  // The cursor is fully transparent until the view is shown, and only then is the file read.
  EXPECT_FALSE(inked()) << "read only once the view shows";
  w.show();
  EXPECT_TRUE(inked()) << "the file's picture";
  // With its cursor file absent, tool 8 is still selected and its cursor is left blank.
  SelectTool(w.editor(), appDir_, w.designView(), 8);  // fill.cur was not copied here
  EXPECT_EQ(w.editor().tools.CurrentTool, 8);
  EXPECT_FALSE(inked()) << "blank";
}

TEST_F(CommandsTest, AFlashLeavesTheViewAsItWas) {
  Mainform& w = loadWindow();
  w.show();
  w.resize(400, 300);
  QApplication::processEvents();
  // Two filled cells give the view something that an inversion visibly changes.
  eng::SetFull(eng::v16(1), eng::v16(1), eng::v16(4));
  eng::SetFull(eng::v16(3), eng::v16(2), eng::v16(5));
  w.RedrawDesign();
  const QImage before = w.designView()->image().copy();
  ColourFlash& flash = w.flash();
  flash.start(4);
  ASSERT_TRUE(flash.running());
  flash.tick();
  EXPECT_NE(w.designView()->image(), before) << "the first inversion shows the stitches";
  // After the first tick, Inversions - 1 more ticks end the flash, and the image comes back to the
  // copy taken before it started.
  for (int i = 1; i < ColourFlash::Inversions; ++i) flash.tick();
  EXPECT_FALSE(flash.running());
  EXPECT_EQ(w.designView()->image(), before);
}

}  // namespace
}  // namespace wz::test
