#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>

#include "engine.h"
#include "engine_values.h"
#include "message_file.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, LoadsAnEmpty200By200DesignWithTheDefaultPalette) {
  Mainform& w = loadWindow();
  EXPECT_EQ(eng::GetBoundsX(), 200);
  EXPECT_EQ(eng::GetBoundsY(), 200);
  EXPECT_EQ(eng::GetMaxPal(), 50);
  EXPECT_EQ(w.editor().tools.CurrentColour, 50) << "the last thread loaded";
  EXPECT_EQ(w.windowTitle(), "Weftanza 'Studio' - Noname.CHART");
  EXPECT_TRUE(w.state().WindowReady);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
  EXPECT_EQ(prompter_->dialogs(), QStringList{"frmNewSize"});
  EXPECT_EQ(tool("bndStatus", "status")->caption(), msg(19));
  EXPECT_TRUE(tool("popTools", "btnFull")->checked());
  EXPECT_TRUE(tool("bndView", "btnColourBlock")->checked());
  EXPECT_TRUE(tool("popCloth", "mnu14")->checked());
  EXPECT_TRUE(tool("popView", "mnuGrid")->checked());
  platform::Tool* zoom = tool("bndToolbar", "btnZoom");
  EXPECT_EQ(zoom->comboCount(), 50);
  EXPECT_EQ(zoom->comboIndex(), 5);
  EXPECT_FALSE(tool("popImport", "mnuScan")->enabled());
}

TEST_F(MainWindowTest, TracesTheLoadInOrder) {
  AppState s;
  s.TraceMode = true;
  loadWindow(s);
  EXPECT_EQ(shownTexts(),
            (QStringList{"Form Load", "startup", "Load thread box", "Filling lists",
                         "form load - set view mode", "form load - initialise undo buffer"}));
}

TEST_F(MainWindowTest, BookmarksAndRedoOfAnEarlierRunAreDeletedOtherFilesKept) {
  writeFile("BOOKMARKS/BMK10_00.CHART", "old");
  writeFile("BOOKMARKS/BMK11_30.chart", "old");
  writeFile("BOOKMARKS/notes.txt", "keep");
  writeFile("REDO.CHART", "old");
  loadWindow();
  EXPECT_EQ(QDir(appDir_ + "BOOKMARKS").entryList(QDir::Files), QStringList{"notes.txt"});
  EXPECT_FALSE(QFile::exists(appDir_ + "REDO.CHART"));
}

TEST_F(MainWindowTest, CloseRequestAsksOnlyAboutAChangedDesign) {
  Mainform& w = loadWindow();
  struct Case {
    int16_t dirty;
    MsgAnswer answer;
    bool closes;
  } cases[] = {{0, MsgAnswer::Yes, true}, {1, MsgAnswer::Cancel, false}, {1, MsgAnswer::No, true}};
  for (const Case& c : cases) {
    const std::size_t asked = prompter_->shown().size();
    w.editor().doc.ChartDirty = c.dirty;
    if (c.dirty) prompter_->answer(c.answer);
    QCloseEvent close;
    QApplication::sendEvent(&w, &close);
    EXPECT_EQ(close.isAccepted(), c.closes);
    EXPECT_EQ(prompter_->shown().size(), asked + (c.dirty ? 1 : 0));
  }
  EXPECT_EQ(prompter_->shown().back().text, messages().joined({49, 50}));
}

TEST_F(MainWindowTest, TheToolbarLayoutSurvivesARestart) {
  Mainform& w = loadWindow();
  w.bar().band("bndView")->setVisible(false);
  QCloseEvent close;
  QApplication::sendEvent(&w, &close);
  ASSERT_TRUE(QFile::exists(appDir_ + "STUDIO.LYT"));
  Mainform& again = loadWindow();
  EXPECT_FALSE(again.bar().band("bndView")->visible());
}

TEST_F(MainWindowTest, ADamagedLayoutFileIsIgnored) {
  writeFile("STUDIO.LYT", "not a layout");
  Mainform& w = loadWindow();
  EXPECT_TRUE(w.bar().band("bndView")->visible());
}

TEST_F(MainWindowTest, NarrowScreensHideTheViewStylesAndTheZoomLabel) {
  Mainform& w = loadWindow();
  w.activate(800);
  EXPECT_TRUE(w.bar().band("bndView")->visible());
  EXPECT_TRUE(tool("bndToolbar", "lblZoom")->visible());
  w.activate(799);
  EXPECT_FALSE(w.bar().band("bndView")->visible());
  EXPECT_FALSE(tool("bndToolbar", "lblZoom")->visible());
}

TEST_F(MainWindowTest, AViewBandHiddenForANarrowScreenIsNotSavedHidden) {
  {
    Mainform& w = loadWindow();
    w.activate(799);
    w.close();
  }
  Mainform& w = loadWindow();
  w.activate(1600);
  EXPECT_TRUE(w.bar().band("bndView")->visible());
}

TEST_F(MainWindowTest, NoUndoDisablesBothUndoTools) {
  AppState s;
  s.NoUndo = true;
  Mainform& w = loadWindow(s);
  w.activate(1600);
  EXPECT_FALSE(tool("bndToolbar", "btnUndo")->enabled());
  EXPECT_FALSE(tool("popEdit", "btnUndo")->enabled());
}

TEST_F(MainWindowTest, F1IsNeverOfferedToTheToolbar) {
  Mainform& w = loadWindow();
  tool("bndToolbar", "btnSelect")->action()->setShortcut(QKeySequence(Qt::Key_F1));
  tool("bndToolbar", "btnFill")->action()->setShortcut(QKeySequence(Qt::Key_F2));
  EXPECT_TRUE(w.handleKey(Qt::Key_F1, Qt::NoModifier));
  EXPECT_NE(w.findChild<QWidget*>("helpWindow"), nullptr);
  EXPECT_EQ(w.editor().tools.CurrentTool, 0) << "the F1 accelerator did not run";
  EXPECT_TRUE(w.handleKey(Qt::Key_F2, Qt::NoModifier));
  EXPECT_EQ(w.editor().tools.CurrentTool, 8) << "other keys reach the control's accelerators";
  EXPECT_FALSE(w.handleKey(Qt::Key_A, Qt::NoModifier));
}

}  // namespace
}  // namespace wz::test
