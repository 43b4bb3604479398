/*
 * Tests the command layout data and ActionBar: the parsed bands and tools, clicks and check marks,
 * tools added at run time, sub-band menus, shortcuts, status captions, and saving and loading
 * layout files after failed writes and changed bytes. Each ActionBar test builds a bar on a fresh
 * QMainWindow from the program's own layout file.
 */
#include "action_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "file_size_limit.h"

namespace platform {
namespace {

// Reads the layout file at COMMAND_LAYOUT_PATH; a file that does not open reads as empty text.
QList<BandSpec> programLayout() {
  QFile file(COMMAND_LAYOUT_PATH);
  file.open(QIODevice::ReadOnly);
  return parseLayout(QString::fromUtf8(file.readAll()));
}

// The program's layout data holds every band with its tools, in order.
TEST(CommandLayout, HoldsEveryBandAndTool) {
  const QList<BandSpec> layout = programLayout();
  // Expected band names and tool counts, in file order; popBookMarks starts empty and gains its
  // tools at run time.
  const std::pair<const char*, int> counts[] = {
      {"bndToolbar", 21},        {"bndView", 5},       {"MnuBand1", 9},      {"popFile", 14},
      {"popEdit", 17},           {"popImport", 5},     {"popMotif", 10},     {"popCloth", 19},
      {"popTools", 15},          {"popView", 11},      {"popRectangles", 4}, {"popCircles", 3},
      {"popPalette", 16},        {"popHelp", 2},       {"bndStatus", 3},     {"popArea", 10},
      {"popPaletteContext", 10}, {"PopClothStyle", 3}, {"popMoreArea", 6},   {"popConvert", 8},
      {"popBookMarks", 0},       {"popAlts", 2}};
  ASSERT_EQ(layout.size(), 22);
  for (int i = 0; i < layout.size(); ++i) {
    EXPECT_EQ(layout[i].name, counts[i].first);
    EXPECT_EQ(layout[i].tools.size(), counts[i].second) << counts[i].first;
  }
  // Index 9 of the first band is the rectangle tool, whose subBand names popRectangles.
  const ToolSpec& rect = layout[0].tools[9];
  EXPECT_EQ(rect.name, "btnRect");
  EXPECT_EQ(rect.subBand, "popRectangles");
  EXPECT_EQ(layout[3].tools[3].caption, "Save &As...");
  EXPECT_EQ(layout[0].tools[3].help, "Half Stitches -  Lower Right") << "texts kept as they stand";
  EXPECT_EQ(layout[0].tools[18].kind, ToolKind::Combo);
}

class ActionBarTest : public ::testing::Test {
 protected:
  QMainWindow window;
  // Declared after window, so the bar is built on a window that already exists and is destroyed
  // before it.
  ActionBar bar{&window, programLayout()};
};

TEST_F(ActionBarTest, OneNameStandingInSeveralBandsIsOneCommand) {
  QSignalSpy clicks(&bar, &ActionBar::toolClicked);
  // btnFull stands in both popTools and bndToolbar, and a trigger from either emits the same name.
  EXPECT_EQ(bar.tools("btnFull").size(), 2);
  bar.band("popTools")->tool("btnFull")->action()->trigger();
  bar.band("bndToolbar")->tool("btnFull")->action()->trigger();
  ASSERT_EQ(clicks.size(), 2);
  EXPECT_EQ(clicks[0][0].toString(), "btnFull");
  EXPECT_EQ(clicks[1][0].toString(), "btnFull");
}

TEST_F(ActionBarTest, ClicksDoNotToggleCheckMarks) {
  Tool* grid = bar.band("popView")->tool("mnuGrid");
  grid->setChecked(true);
  // The trigger must leave the mark as it was set; only setChecked changes it.
  grid->action()->trigger();
  EXPECT_TRUE(grid->checked()) << "the program decides the check marks";
}

TEST_F(ActionBarTest, ToolsAreAddedAndRemovedAtRunTime) {
  Band* bookmarks = bar.band("popBookMarks");
  // The id given here is the one that id() returns.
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
  // After removal, index 0 gives null rather than failing.
  EXPECT_EQ(bookmarks->tool(0), nullptr);
}

TEST_F(ActionBarTest, SubBandsOpenFromTheirTools) {
  EXPECT_EQ(bar.band("bndToolbar")->tool("btnRect")->action()->menu(),
            bar.band("popRectangles")->menu());
  EXPECT_EQ(bar.band("MnuBand1")->tool("mnuFile")->action()->menu(), bar.band("popFile")->menu());
  QSignalSpy opening(&bar, &ActionBar::bandOpening);
  // Emitting aboutToShow by hand is enough for bandOpening to fire once.
  emit bar.band("popEdit")->menu()->aboutToShow();
  EXPECT_EQ(opening.size(), 1);
}

TEST_F(ActionBarTest, AcceleratorsAreOfferedKeys) {
  bar.band("popFile")->tool("save")->action()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QSignalSpy clicks(&bar, &ActionBar::toolClicked);
  // offerKey matches both key and modifiers against the shortcut: Ctrl+S clicks save, but a bare S
  // is not taken.
  EXPECT_TRUE(bar.offerKey(Qt::Key_S, Qt::ControlModifier));
  EXPECT_FALSE(bar.offerKey(Qt::Key_S, Qt::NoModifier));
  ASSERT_EQ(clicks.size(), 1);
  EXPECT_EQ(clicks[0][0].toString(), "save");
}

TEST_F(ActionBarTest, StatusFieldsCarryTheirCaptions) {
  Tool* info = bar.band("bndStatus")->tool("infoline");
  // The status field starts with the layout's caption, spaces included.
  EXPECT_EQ(info->caption(), " X= 85  Y= 3    ");
  info->setCaption("X= 1");
  EXPECT_EQ(info->caption(), "X= 1");
}

TEST_F(ActionBarTest, ALayoutFileKeepsBandVisibility) {
  QTemporaryDir dir;
  bar.band("bndView")->setVisible(false);
  // The hidden bndView must survive a save and then a load into a second bar on another window.
  ASSERT_TRUE(bar.saveLayout(dir.filePath("STUDIO.LYT")));
  QMainWindow other;
  ActionBar again(&other, programLayout());
  ASSERT_TRUE(again.loadLayout(dir.filePath("STUDIO.LYT")));
  EXPECT_FALSE(again.band("bndView")->visible());
  QFile damaged(dir.filePath("bad.LYT"));
  damaged.open(QIODevice::WriteOnly);
  // A file that starts with WZLYT followed by junk is refused, and so is a file that does not
  // exist.
  damaged.write("WZLYT garbage");
  damaged.close();
  EXPECT_FALSE(again.loadLayout(dir.filePath("bad.LYT")));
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
    // The 16-byte limit holds only inside this block, so the reads after it run without a limit.
    wz::test::FileSizeLimit full(16);
    EXPECT_FALSE(bar.saveLayout(dir.filePath("STUDIO.LYT")));
  }
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), before);
  // Only STUDIO.LYT remains, so the failed save left no other file in the folder.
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
  ActionBar again(&other, programLayout());
  // Each byte in turn is set to 0x7f, 0xff and 0; the loads' results are not checked, only that
  // each one returns.
  for (qsizetype i = 0; i < good.size(); ++i) {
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
  // The good file must still load after all the changed ones, so no failed load left the bar
  // unable to load.
  EXPECT_TRUE(again.loadLayout(dir.filePath("STUDIO.LYT")));
}

}  // namespace
}  // namespace platform
