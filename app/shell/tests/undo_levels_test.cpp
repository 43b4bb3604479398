// Undo levels above one through the window: the Preferences dialog and its
// setting, Undo and Redo stepping through the history without the redo
// file, and New, Open and a bookmark as one step each.
#include <QDataStream>
#include <QFile>

#include "chart_commands.h"
#include "design_engine.h"
#include "engine_text.h"
#include "history.h"
#include "settings_names.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

// Tests undo levels above one through the window, with cells in row 0 painted after StoreUndo and
// read back by at().
class UndoLevelsTest : public ShellTest {
 protected:
  // The settings outlive the test: later tests start from one level.
  void TearDown() override {
    // Clearing the setting makes the next test start from one level.
    eng::setSetting(settings::UndoLevels, QString());
    ShellTest::TearDown();
  }
  // The level is stored before the window loads because the editor reads it at load.
  Mainform& windowWithLevels(int levels, AppState state = {}) {
    eng::setSetting(settings::UndoLevels, QString::number(levels));
    return loadWindow(state);
  }
  static void paint(Mainform& w, int x, int thread) {
    w.editor().StoreUndo();
    eng::setFull(x, 0, thread);
  }
  // Reads the first colour of cell (x, 0). Unpainted cells read 0.
  static int at(int x) { return eng::cell(x, 0).Color1; }
  bool redoEnabled() { return tool("popEdit", "mnuRedo")->enabled(); }
};

TEST_F(UndoLevelsTest, ThePreferencesDialogStoresTheLevels) {
  Mainform& w = loadWindow();
  // With no stored setting the editor uses one level.
  EXPECT_EQ(w.editor().undoLevels(), 1) << "one level when nothing is stored";
  ASSERT_NE(tool("popEdit", "mnuPreferences"), nullptr);
  EXPECT_EQ(tool("popEdit", "mnuPreferences")->caption(), "&Preferences...");
  // The actions are queued before the dialog opens: the box is set to 5 and OK is pressed.
  prompter_->act({WindowAction::Set, "txtUndoLevels", "5"});
  prompter_->act({WindowAction::Press, "cmdOK", {}});
  w.dispatchTool("mnuPreferences");
  EXPECT_EQ(prompter_->dialogs().back(), "frmPreferences");
  EXPECT_EQ(w.editor().undoLevels(), 5);
  EXPECT_EQ(eng::setting(settings::UndoLevels), "5");

  prompter_->act({WindowAction::Set, "txtUndoLevels", "9"});
  prompter_->act({WindowAction::Press, "cmdCancel", {}});
  w.dispatchTool("mnuPreferences");
  EXPECT_EQ(w.editor().undoLevels(), 5) << "cancelled";

  prompter_->act({WindowAction::Set, "txtUndoLevels", "500"});
  w.dispatchTool("mnuPreferences");
  // A value of 500 is stored as 100, the top of the box's range.
  EXPECT_EQ(eng::setting(settings::UndoLevels), "100") << "the box holds 1 to 100";

  // A fresh window reads the stored value at load.
  EXPECT_EQ(loadWindow().editor().undoLevels(), 100) << "read again at start";
}

TEST_F(UndoLevelsTest, UndoAndRedoStepThroughTheHistoryWithoutTheRedoFile) {
  Mainform& w = windowWithLevels(5);
  // Cell k gets thread k, each change after its own snapshot, so each Undo clears one cell from 3
  // down to 1 while cell k-1 keeps its thread.
  for (int k = 1; k <= 3; ++k) paint(w, k, k);
  for (int k = 3; k >= 1; --k) {
    w.dispatchTool("btnUndo");
    EXPECT_EQ(at(k), 0) << k;
    EXPECT_EQ(at(k - 1), k - 1);
  }
  // With several levels the history lives in memory, so no redo file is written.
  EXPECT_FALSE(QFile::exists(w.places().redoFile()));
  EXPECT_TRUE(redoEnabled());
  for (int k = 1; k <= 3; ++k) {
    w.dispatchTool("mnuRedo");
    EXPECT_EQ(at(k), k);
  }
  EXPECT_FALSE(redoEnabled()) << "nothing further";
  // One Undo, then a new change: the step forward is dropped, so Redo leaves cell 3 empty.
  w.dispatchTool("btnUndo");
  paint(w, 9, 9);
  EXPECT_FALSE(redoEnabled()) << "a change drops the steps forward";
  w.dispatchTool("mnuRedo");
  EXPECT_EQ(at(3), 0);
}

TEST_F(UndoLevelsTest, NewOpenAndABookmarkAreOneStepEach) {
  Mainform& w = windowWithLevels(10);
  paint(w, 1, 1);
  ASSERT_TRUE(SaveChart(w.commands(), appDir_ + "One.CHART"));
  paint(w, 2, 2);

  // The No answers the question about saving the changed design before Open.
  prompter_->answer(MsgAnswer::No);  // not saved
  prompter_->chooseNext(appDir_ + "One.CHART");
  w.dispatchTool("open");
  ASSERT_EQ(at(2), 0) << "the chart saved with one cell";
  w.dispatchTool("btnUndo");
  // Open is one step, so one Undo brings back the unsaved cell 2, and Redo reopens the chart.
  EXPECT_EQ(at(2), 2) << "Undo after Open: the design before it";
  w.dispatchTool("mnuRedo");
  EXPECT_EQ(at(2), 0);
  EXPECT_EQ(at(1), 1);

  // A bookmark is recorded with cells 1 and 2, cell 3 is painted, and the first bookmark in the
  // rebuilt menu restores it.
  w.dispatchTool("mnuCheckPoint");
  paint(w, 3, 3);
  rebuildBookmarkMenu(w.bar(), w.places());
  w.bar().band("popBookMarks")->tool(0)->action()->trigger();
  ASSERT_EQ(at(3), 0);
  w.dispatchTool("btnUndo");
  EXPECT_EQ(at(3), 3) << "Undo after a bookmark: the design before it";

  prompter_->answer(MsgAnswer::No);
  w.dispatchTool("mnuNew");
  ASSERT_EQ(at(3), 0);
  w.dispatchTool("btnUndo");
  // New is one step as well: one Undo brings back cells 1 and 3.
  EXPECT_EQ(at(3), 3) << "Undo after New: the old design";
  EXPECT_EQ(at(1), 1);
}

TEST_F(UndoLevelsTest, TheCropQuestionSaysHowFarBackUndoReaches) {
  Mainform& w = windowWithLevels(5);
  // A 60 by 60 design with one cell set at (2, 2), so the crop has something to shrink to.
  eng::setBounds(60, 60);
  eng::setFull(2, 2, 1);
  // No declines the bookmark. The question names the 5 levels.
  prompter_->answer(MsgAnswer::No);
  w.dispatchTool("mnuCrop");
  EXPECT_EQ(prompter_->shown().back().text,
            "Cropping the design can be undone while it is among the last 5 changes.\n"
            "Would you like to record a bookmark at this point?");
  ASSERT_LT(eng::boundsX(), 60);
  // One more change after the crop: the first Undo removes the paint, the second undoes the crop,
  // bringing back the width of 60 and the cell.
  paint(w, 0, 2);
  w.dispatchTool("btnUndo");
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::boundsX(), 60);
  EXPECT_EQ(eng::cell(2, 2).Color1, 1);
}

// The NoUndo state turns the history off even with 5 levels stored, so Undo and Redo change
// neither cell and no redo file appears.
TEST_F(UndoLevelsTest, NoUndoTurnsEveryLevelOff) {
  AppState s;
  s.NoUndo = true;
  Mainform& w = windowWithLevels(5, s);
  EXPECT_FALSE(w.editor().usesHistory());
  paint(w, 1, 1);
  paint(w, 2, 2);
  w.dispatchTool("btnUndo");
  w.dispatchTool("mnuRedo");
  EXPECT_EQ(at(1), 1);
  EXPECT_EQ(at(2), 2);
  EXPECT_FALSE(QFile::exists(w.places().redoFile()));
}

}  // namespace
}  // namespace wz::test
