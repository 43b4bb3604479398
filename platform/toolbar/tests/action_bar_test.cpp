/*
 * Checks ActionBar against a small layout: one name in two bands, check marks left alone by
 * clicks, tools added and removed at run time, sub-band wiring, offered keys, status captions and
 * layout files. The fixture gives each test a fresh window and bar. The layout-file tests save
 * into a temporary directory and load into a second window built from the same layout, so every
 * saved band name is known there.
 */
#include "action_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "file_size_limit.h"

namespace platform {
namespace {

// A layout holding what the tests below touch: a tool standing in two
// bands, sub-bands opened from tools, an empty band filled at run time and a
// status field.
const char* const Layout = R"(band	bndToolbar	Toolbar	toolbar
tool	btnFull	Full Stitches	Full Stitches		button
tool	btnRect	Rectangles	Rectangles	popRectangles	button

band	bndView	View Styles	toolbar
tool	btnColourBlock	Colour Blocks	Colour Blocks		button

band	MnuBand1	Menu	menubar
tool	mnuFile	&File		popFile	button
tool	mnuEditTop	&Edit		popEdit	button

band	popFile	File	menu
tool	save	&Save	Save		button

band	popEdit	Edit	menu
tool	mnuRestore	Restore to BookMark	Resets the pattern	popBookMarks	button

band	popTools	Tools	menu
tool	btnFull	Full Stitches	Full Stitches		button

band	popView	View Options	menu
tool	mnuGrid	Show Grid			button

band	popRectangles	Rectangles	submenu
tool	mnuFilledRect	Filled	Filled Rectangles		button

band	bndStatus		statusbar
tool	infoline	 X= 85  Y= 3    			field

band	popBookMarks	Bookmarks	submenu
)";

// The text is parsed again on each call, so each bar gets its own specs.
QList<BandSpec> testLayout() { return parseLayout(QString::fromUtf8(Layout)); }

class ActionBarTest : public ::testing::Test {
 protected:
  QMainWindow window;
  // Members are destroyed in reverse order, so the bar, a child of the window, goes first and
  // removes itself from the window before the window deletes its children.
  ActionBar bar{&window, testLayout()};
};

TEST_F(ActionBarTest, OneNameStandingInSeveralBandsIsOneCommand) {
  QSignalSpy clicks(&bar, &ActionBar::toolClicked);
  // btnFull stands in both bndToolbar and popTools.
  EXPECT_EQ(bar.tools("btnFull").size(), 2);
  // trigger() runs the same handler a click does, including the toolClicked emission.
  bar.band("popTools")->tool("btnFull")->action()->trigger();
  bar.band("bndToolbar")->tool("btnFull")->action()->trigger();
  ASSERT_EQ(clicks.size(), 2);
  EXPECT_EQ(clicks[0][0].toString(), "btnFull");
  EXPECT_EQ(clicks[1][0].toString(), "btnFull");
}

TEST_F(ActionBarTest, ClicksDoNotToggleCheckMarks) {
  Tool* grid = bar.band("popView")->tool("mnuGrid");
  // setChecked also makes the action checkable, which is what makes the click handler restore the
  // mark.
  grid->setChecked(true);
  grid->action()->trigger();
  EXPECT_TRUE(grid->checked()) << "the program decides the check marks";
}

TEST_F(ActionBarTest, ToolsAreAddedAndRemovedAtRunTime) {
  Band* bookmarks = bar.band("popBookMarks");
  // popBookMarks has no tools in the layout, so the added tool is at position 0 and its id is only
  // carried back by id().
  Tool* added = bookmarks->add(77101, "tiBmk", "BMK10_00.CHART");
  EXPECT_EQ(bookmarks->count(), 1);
  EXPECT_EQ(added->id(), 77101);
  EXPECT_EQ(bookmarks->tool(0)->caption(), "BMK10_00.CHART");
  EXPECT_EQ(bookmarks->menu()->actions().size(), 1);
  QSignalSpy clicks(&bar, &ActionBar::toolClicked);
  added->action()->trigger();
  EXPECT_EQ(clicks.size(), 1);
  bookmarks->remove(0);
  EXPECT_EQ(bookmarks->count(), 0);
  EXPECT_EQ(bookmarks->tool(0), nullptr);
}

TEST_F(ActionBarTest, SubBandsOpenFromTheirTools) {
  EXPECT_EQ(bar.band("bndToolbar")->tool("btnRect")->action()->menu(),
            bar.band("popRectangles")->menu());
  EXPECT_EQ(bar.band("MnuBand1")->tool("mnuFile")->action()->menu(), bar.band("popFile")->menu());
  QSignalSpy opening(&bar, &ActionBar::bandOpening);
  // Emitting aboutToShow directly, without showing the menu, is enough to reach bandOpening.
  emit bar.band("popEdit")->menu()->aboutToShow();
  EXPECT_EQ(opening.size(), 1);
}

TEST_F(ActionBarTest, AcceleratorsAreOfferedKeys) {
  // The layout gives save no shortcut column, so the test sets one directly.
  bar.band("popFile")->tool("save")->action()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QSignalSpy clicks(&bar, &ActionBar::toolClicked);
  EXPECT_TRUE(bar.offerKey(Qt::Key_S, Qt::ControlModifier));
  EXPECT_FALSE(bar.offerKey(Qt::Key_S, Qt::NoModifier));
  // A single click shows that the unmodified S emitted nothing.
  ASSERT_EQ(clicks.size(), 1);
  EXPECT_EQ(clicks[0][0].toString(), "save");
}

TEST_F(ActionBarTest, StatusFieldsCarryTheirCaptions) {
  Tool* info = bar.band("bndStatus")->tool("infoline");
  // The leading and trailing spaces survive because parseLayout does not trim captions.
  EXPECT_EQ(info->caption(), " X= 85  Y= 3    ");
  info->setCaption("X= 1");
  EXPECT_EQ(info->caption(), "X= 1");
}

TEST_F(ActionBarTest, ALayoutFileKeepsBandVisibility) {
  QTemporaryDir dir;
  bar.band("bndView")->setVisible(false);
  ASSERT_TRUE(bar.saveLayout(dir.filePath("STUDIO.LYT")));
  QMainWindow other;
  ActionBar again(&other, testLayout());
  ASSERT_TRUE(again.loadLayout(dir.filePath("STUDIO.LYT")));
  EXPECT_FALSE(again.band("bndView")->visible());
  QFile damaged(dir.filePath("bad.LYT"));
  damaged.open(QIODevice::WriteOnly);
  // The raw text lacks the length prefix that QDataStream writes before a byte array, so the magic
  // does not read back and the load is refused.
  damaged.write("WZLYT garbage");
  damaged.close();
  EXPECT_FALSE(again.loadLayout(dir.filePath("bad.LYT")));
  // A missing file fails at open.
  EXPECT_FALSE(again.loadLayout(dir.filePath("absent.LYT")));
}

// A full disk fails the last buffered write; the layout on disk stays.
TEST_F(ActionBarTest, ALayoutCutShortByAFullDiskFailsAndKeepsTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(bar.saveLayout(dir.filePath("STUDIO.LYT")));
  QFile saved(dir.filePath("STUDIO.LYT"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray before = saved.readAll();
  saved.close();
  bar.band("bndView")->setVisible(false);
  {
    // While this object lives, the save must fail.
    wz::test::FileSizeLimit full(16);
    EXPECT_FALSE(bar.saveLayout(dir.filePath("STUDIO.LYT")));
  }
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), before);
  // The old bytes are unchanged and no temporary file is left beside them.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"STUDIO.LYT"});
}

// Every single changed byte of a saved layout either loads or is refused;
// none hangs or allocates without bound (the file once carried Qt's own
// state, which trusts its counts and geometries).
TEST_F(ActionBarTest, EveryChangedByteOfALayoutLoadsOrIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(bar.saveLayout(dir.filePath("STUDIO.LYT")));
  QFile saved(dir.filePath("STUDIO.LYT"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray good = saved.readAll();
  QMainWindow other;
  ActionBar again(&other, testLayout());
  for (qsizetype i = 0; i < good.size(); ++i) {
    // Each byte is replaced in turn by three values. The result is ignored: the loop only has to
    // finish.
    for (char value : {char(0x7f), char(0xff), char(0)}) {
      QByteArray bad = good;
      bad[i] = value;
      QFile f(dir.filePath("bad.LYT"));
      f.open(QIODevice::WriteOnly);
      f.write(bad);
      f.close();
      again.loadLayout(dir.filePath("bad.LYT"));
    }
  }
  // After every damaged load, the good file still loads into the same bar.
  EXPECT_TRUE(again.loadLayout(dir.filePath("STUDIO.LYT")));
}

}  // namespace
}  // namespace platform
