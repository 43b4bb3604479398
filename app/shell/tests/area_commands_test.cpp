// Areas through the window: a selection, its menu answered by the scripted
// seam, the paste preview and the paste, moves and Undo, and the design-wide
// moves of the Edit menu.
#include <QDir>
#include <QTest>

#include "design_engine.h"
#include "design_mouse.h"
#include "design_view.h"
#include "shell_fixture.h"
#include "tool_table.h"

namespace wz::test {
namespace {

// Each test builds its own window through open(), so the patch, the knot and the undo baseline
// below are the same at the start of every test.
class AreaCommandsTest : public ShellTest {
 protected:
  // Runs the base SetUp before copying select.cur, so the shell fixture is in place when the extra
  // data file is added.
  void SetUp() override {
    ShellTest::SetUp();
    copyData({"select.cur"});
  }
  Mainform& open() {
    Mainform& w = showWindow(60, 40);
    // The mouse drives the window it was made with, so it is made again for each window that
    // open() shows.
    mouse_ = std::make_unique<DesignMouse>(w);
    // A 3 x 2 patch at (2, 2) with a knot in its first cell.
    eng::fillBlock(2, 4, 2, 3, 1, true);
    // The patch's last cell gets colour 2, unlike the rest. The area tests follow this one cell to
    // see where a copy, turn or flip puts the patch.
    eng::setFull(4, 3, 2);
    // The fourth argument is the knot's colour index: 3 here, so the area replace test, which
    // looks for colour 1, leaves this knot alone.
    w.editor().doc.DesignFrenchKnots.Add({}, 2.5f, 2.5f, 3, 0);
    // The baseline snapshot. An Undo after any command below brings the design back to exactly
    // this patch and knot.
    w.editor().StoreUndo();
    // Cleared so a test can tell whether a command marked the chart changed.
    w.editor().doc.ChartDirty = 0;
    w.RedrawDesign();
    return w;
  }
  // Selects view cells (2, 2) to (4, 3) and answers the area menu with `entry`.
  void selectPatch(const char* entry) {
    // The answer is queued before the drag because the area menu opens when the drag is released.
    // A null entry dismisses the menu without choosing.
    prompter_->chooseMenuEntry(entry ? std::optional<QString>(entry) : std::nullopt);
    window_->dispatchTool("btnSelect");
    // Half-cell coordinates press at cell centres, so the rubber band spans cells (2, 2) to (4,
    // 3): 3 wide and 2 high.
    mouse_->drag(2.5, 2.5, 4.5, 3.5);
  }
  int tool() { return window_->editor().tools.CurrentTool; }
  const editor::GhostOverlay& ghost() { return window_->designView()->ghost(); }
  std::unique_ptr<DesignMouse> mouse_;
};

// Once a copy is chosen the selection is over: the tool returns to full stitches, the area keeps
// its 3 x 2 content and the rubber band is cleared.
TEST_F(AreaCommandsTest, SelectCopyAndPasteAtACell) {
  Mainform& w = open();
  selectPatch("mnuCopyArea");
  EXPECT_EQ(prompter_->menus(), QStringList{"popArea"});
  EXPECT_EQ(tool(), editor::FullTool);
  EXPECT_EQ(w.editor().area.width(), 3);
  EXPECT_EQ(w.editor().area.height(), 2);
  EXPECT_EQ(w.designView()->rubberBand().shape, editor::RubberBand::Shape::None);

  w.dispatchTool("btnPaste");
  ASSERT_EQ(tool(), editor::PasteTool);
  const QImage before = w.designView()->image();
  mouse_->moveTo(20.5, 20.5, Qt::NoButton);
  ASSERT_TRUE(ghost().shown);
  // The hotspot is the area's last column and row, so the bottom-right cell lands under the mouse:
  // column 20 - 2 = 18, row 20 - 1 = 19.
  EXPECT_EQ(ghost().column, 18);  // the hotspot (2, 1) under the mouse
  EXPECT_EQ(ghost().row, 19);
  EXPECT_EQ(w.designView()->image(), before) << "the preview is drawn over the picture";

  // With the origin at (18, 19), the odd cell lands at (20, 20) and (21, 20) lies past the area's
  // right edge. The knot moves by 16 too: 2.5 becomes 18.5.
  mouse_->click(20.5, 20.5);
  EXPECT_EQ(eng::cell(18, 19).Color1, 1);
  EXPECT_EQ(eng::cell(20, 20).Color1, 2);
  EXPECT_EQ(eng::cell(21, 20).Color1, 0);
  ASSERT_EQ(w.editor().doc.DesignFrenchKnots.count(), 2);
  // Knots are numbered from 1, so Item(2) is the pasted copy and Item(1) is the original.
  EXPECT_FLOAT_EQ(w.editor().doc.DesignFrenchKnots.Item(2).X, 18.5f);
  EXPECT_EQ(tool(), editor::FullTool) << "without Shift the tool goes back to full stitches";
  EXPECT_FALSE(ghost().shown);

  // Undo removes both the pasted cells and the pasted knot in one step.
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::cell(18, 19).Color1, 0);
  EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 1);
}

// The press is on the bottom-right cell and the release on the top-left. The area is still 3 x 2,
// and the odd cell is still at row 1, column 2, so the corners are put in order before the copy.
TEST_F(AreaCommandsTest, ASelectionDraggedUpAndLeftTakesTheCellsItSpans) {
  Mainform& w = open();
  prompter_->chooseMenuEntry(QString("mnuCopyArea"));
  w.dispatchTool("btnSelect");
  mouse_->drag(4.5, 3.5, 2.5, 2.5);
  EXPECT_EQ(prompter_->menus(), QStringList{"popArea"});
  EXPECT_EQ(w.editor().area.width(), 3);
  EXPECT_EQ(w.editor().area.height(), 2);
  EXPECT_EQ(w.editor().area.content().at(1, 2).Color1, 2);
}

// Copy-and-paste arms the paste tool directly, without going through the Paste button first.
TEST_F(AreaCommandsTest, ShiftKeepsThePasteToolForAnotherCopy) {
  Mainform& w = open();
  selectPatch("mnuCopyPaste");
  ASSERT_EQ(tool(), editor::PasteTool);
  mouse_->click(20.5, 20.5, Qt::LeftButton, Qt::ShiftModifier);
  // A paste made with Shift held keeps the tool armed; the next click without Shift places a
  // second copy at (28, 19) and then drops the tool.
  EXPECT_EQ(tool(), editor::PasteTool);
  mouse_->click(30.5, 20.5);
  EXPECT_EQ(eng::cell(28, 19).Color1, 1);
  EXPECT_EQ(eng::cell(18, 19).Color1, 1);
  EXPECT_EQ(tool(), editor::FullTool);
  (void)w;
}

// A move cuts the patch and its knot out as soon as the menu answer comes, before anything is
// placed.
TEST_F(AreaCommandsTest, UndoAfterAMoveBringsTheAreaBack) {
  Mainform& w = open();
  selectPatch("mnuMoveArea");
  ASSERT_EQ(tool(), editor::PasteTool);
  EXPECT_EQ(eng::cell(2, 2).Color1, 0) << "the area is cut out";
  EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 0);
  mouse_->moveTo(20.5, 20.5, Qt::NoButton);
  mouse_->click(20.5, 20.5);
  EXPECT_EQ(eng::cell(18, 19).Color1, 1);
  EXPECT_EQ(eng::cell(2, 2).Color1, 0);

  // A single Undo undoes both the cut and the paste: the patch and knot come back at (2, 2), and
  // the copy at (18, 19) is gone.
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::cell(2, 2).Color1, 1);
  EXPECT_EQ(eng::cell(4, 3).Color1, 2);
  EXPECT_EQ(eng::cell(18, 19).Color1, 0);
  EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 1);
}

// Here the moved area is never placed. Undo still restores the cut, and running a command also
// disarms the paste.
TEST_F(AreaCommandsTest, UndoAfterAMoveLeftUnplacedBringsTheAreaBack) {
  Mainform& w = open();
  selectPatch("mnuMoveArea");
  mouse_->moveTo(20.5, 20.5, Qt::NoButton);
  w.dispatchTool("btnUndo");
  EXPECT_EQ(tool(), editor::FullTool) << "a command drops the armed paste";
  EXPECT_EQ(eng::cell(2, 2).Color1, 1);
  EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 1);
}

// Escape ends an armed paste: a move's puts the cut area back, and the tool
// in use before the selection or the paste command comes back.
TEST_F(AreaCommandsTest, EscapeEndsAnArmedPasteAndPutsAMovesCutBack) {
  Mainform& w = open();
  // The rectangle tool is chosen first, so Escape must return to it and not simply to full
  // stitches.
  w.dispatchTool("mnuHollowRect");
  selectPatch("mnuMoveArea");
  mouse_->moveTo(20.5, 20.5, Qt::NoButton);
  ASSERT_EQ(eng::cell(2, 2).Color1, 0);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(tool(), editor::RectangleTool);
  EXPECT_FALSE(ghost().shown);
  EXPECT_EQ(eng::cell(2, 2).Color1, 1) << "the cut area is back";
  EXPECT_EQ(eng::cell(4, 3).Color1, 2);
  EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 1);

  // The area still holds the moved patch, so Paste can be armed again. This time the knot tool is
  // the one to come back.
  w.dispatchTool("btnKnots");
  w.dispatchTool("btnPaste");
  ASSERT_EQ(tool(), editor::PasteTool);
  mouse_->moveTo(20.5, 20.5, Qt::NoButton);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(tool(), editor::KnotTool);
  EXPECT_EQ(eng::cell(18, 19).Color1, 0) << "nothing pasted";
  EXPECT_EQ(eng::cell(2, 2).Color1, 1);
  // A click after Escape adds a knot, which shows that the restored tool really works and is not
  // just displayed.
  mouse_->click(30.5, 30.5);
  EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 2) << "the knot tool is in use again";
}

// Escape during a selection drops it: no menu, and the rest of the drag
// does nothing with the tool that comes back.
TEST_F(AreaCommandsTest, EscapeDropsASelectionBeingDragged) {
  Mainform& w = open();
  // Full stitches are chosen first, so the tool that comes back can paint. That is what makes the
  // two zero cells below meaningful.
  w.dispatchTool("btnFull");
  w.dispatchTool("btnSelect");
  mouse_->press(10.5, 10.5);
  mouse_->moveTo(14.5, 12.5);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(tool(), editor::FullTool);
  EXPECT_EQ(w.designView()->rubberBand().shape, editor::RubberBand::Shape::None);
  // The rest of the drag, after Escape, must not count as a paint stroke for the full-stitch tool.
  mouse_->moveTo(16.5, 12.5);
  mouse_->release(16.5, 12.5);
  EXPECT_TRUE(prompter_->menus().isEmpty());
  EXPECT_EQ(eng::cell(16, 12).Color1, 0) << "the rest of the drag paints nothing";
  EXPECT_EQ(eng::cell(14, 12).Color1, 0);
  mouse_->click(16.5, 12.5);
  EXPECT_NE(eng::cell(16, 12).Color1, 0) << "a new press paints";
}

TEST_F(AreaCommandsTest, AMenuClosedWithoutACommandGoesBackToFullStitches) {
  Mainform& w = open();
  // The static_cast lets the braced list deduce one element type, since nullptr alone has its own
  // type. Each answer, whether a dismissal, a print entry or an unknown entry, is expected to
  // leave the design alone and leave nothing to paste.
  for (const char* answer : {static_cast<const char*>(nullptr), "mnuPrintArea", "mnuNothing"}) {
    // The knot tool is chosen before each round, so the full-stitch check shows the menu really
    // resets the tool.
    w.dispatchTool("btnKnots");
    selectPatch(answer);
    EXPECT_EQ(tool(), editor::FullTool) << (answer ? answer : "dismissed");
    EXPECT_EQ(eng::cell(2, 2).Color1, 1);
    EXPECT_FALSE(w.editor().tools.bSomething_To_Paste);
  }
}

// The selection is cells (2, 2) to (4, 3): grid lines 2 to 5 across and 2
// to 4 down.
TEST_F(AreaCommandsTest, ReplaceInTheAreaChangesOnlyWhatLiesInside) {
  Mainform& w = open();
  editor::Document& doc = w.editor().doc;
  eng::setFull(5, 3, 1);                            // beside the area
  doc.DesignFrenchKnots.Add({}, 4.5f, 3.5f, 1, 0);  // in its last cell
  // Both ends lie on the area's border lines (2, 2) and (5, 4), so the whole line counts as
  // inside.
  doc.DesignBackStitches.Add({}, 2, 2, 5, 4, 1);    // corner to corner
  doc.DesignBackStitches.Add({}, 4, 3, 6, 3, 1);    // one end outside
  // The scripted dialog picks only the destination; colour 1 is made current before the dialog
  // opens.
  w.editor().tools.CurrentColour = 1;
  doc.ChartDirty = 0;
  // These dialog actions are queued before the selection, so they play when the menu entry opens
  // frmSearch.
  prompter_->act({WindowAction::Pick, "ccDest", "2"});
  prompter_->act({WindowAction::Press, "Command1", {}});
  selectPatch("mnuAreaReplace");
  EXPECT_EQ(prompter_->dialogs().last(), "frmSearch");
  EXPECT_EQ(eng::cell(2, 2).Color1, 2);
  EXPECT_EQ(eng::cell(3, 3).Color1, 2);
  // Cell (5, 3) has the same colour 1 but lies one column right of the area, so it is left alone.
  EXPECT_EQ(eng::cell(5, 3).Color1, 1) << "outside the area";
  EXPECT_EQ(doc.DesignFrenchKnots.Item(2).ColorIndex, 2);
  EXPECT_EQ(doc.DesignBackStitches.Item(1).ColorIndex, 2);
  EXPECT_EQ(doc.DesignBackStitches.Item(2).ColorIndex, 1) << "one end outside";
  EXPECT_EQ(doc.ChartDirty, 1);
  EXPECT_EQ(tool(), editor::FullTool);

  // One Undo takes back the cells, the knot and the backstitch together.
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::cell(2, 2).Color1, 1);
  EXPECT_EQ(doc.DesignFrenchKnots.Item(2).ColorIndex, 1);
  EXPECT_EQ(doc.DesignBackStitches.Item(1).ColorIndex, 1);
}

TEST_F(AreaCommandsTest, TheAreaMenuOffersTheReplacement) {
  open();
  platform::Tool* replace = window_->bar().band("popArea")->tool("mnuAreaReplace");
  ASSERT_NE(replace, nullptr);
  // The ampersand marks the menu mnemonic letter.
  EXPECT_EQ(replace->caption(), "&Replace a Colour in this Area...");
  EXPECT_EQ(replace->helpText(), "Replace one colour by another inside the selected area");
  EXPECT_TRUE(replace->enabled());
}

TEST_F(AreaCommandsTest, TheSelectionsSizeIsShownOnlyWhileItIsDragged) {
  open();
  const auto info = [this] {
    return window_->bar().band("bndStatus")->tool("infoline")->caption();
  };
  // The menu is dismissed on release, so only the size readout is tested.
  prompter_->chooseMenuEntry(std::nullopt);
  window_->dispatchTool("btnSelect");
  mouse_->press(2.5, 2.5);
  mouse_->moveTo(4.5, 3.5);
  // Each number is padded to three characters: "  3", " x", "  2".
  EXPECT_EQ(info(), "  3 x  2");
  mouse_->release(4.5, 3.5);
  EXPECT_EQ(info(), "");
}

TEST_F(AreaCommandsTest, EraseCommandsTakeWhatTheySay) {
  Mainform& w = open();
  // A backstitch from corner to corner of the area, which the first erase must remove.
  w.editor().doc.DesignBackStitches.Add({}, 2, 2, 5, 4, 2);
  // Each erase entry removes only its own kind of content: backstitches first, then knots, then
  // cells.
  selectPatch("mnuEraseBSArea");
  EXPECT_EQ(w.editor().doc.DesignBackStitches.count(), 0);
  EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 1);
  selectPatch("mnuEraseFKArea");
  EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 0);
  EXPECT_EQ(eng::cell(2, 2).Color1, 1);
  selectPatch("mnuEraseArea");
  EXPECT_EQ(eng::cell(2, 2).Color1, 0);
  // What was erased is ready to paste back.
  w.dispatchTool("btnPaste");
  // The hotspot is the bottom-right cell, so clicking cell (4, 3) puts the erased patch back where
  // it was.
  mouse_->click(4.5, 3.5);
  EXPECT_EQ(eng::cell(2, 2).Color1, 1);
  EXPECT_EQ(eng::cell(4, 3).Color1, 2);
}

TEST_F(AreaCommandsTest, TheFlipsAndTurnsOfTheAreaMenuAndTheMotifMenu) {
  Mainform& w = open();
  const std::size_t shown = prompter_->shown().size();
  // The motif menu is used with nothing to turn: one message is shown and the tool stays as it
  // was.
  w.dispatchTool("mnuRotateMot90");
  EXPECT_EQ(prompter_->shown().size(), shown + 1) << "nothing to turn is said";
  EXPECT_EQ(tool(), editor::FullTool);

  selectPatch("mnuRotateArea90");
  ASSERT_EQ(tool(), editor::PasteTool);
  // A quarter turn makes the 3 x 2 area 2 wide and 3 high. The odd cell, at row 1, column 2, moves
  // to row 2, column 0.
  EXPECT_EQ(w.editor().area.width(), 2);
  EXPECT_EQ(w.editor().area.content().at(2, 0).Color1, 2) << "the odd cell turned to the bottom";
  // A further 270 degrees completes a full turn: the width is 3 again and the odd cell is back at
  // row 1, column 2.
  w.dispatchTool("mnuRotateMot270");
  EXPECT_EQ(tool(), editor::PasteTool);
  EXPECT_EQ(w.editor().area.width(), 3);
  EXPECT_EQ(w.editor().area.content().at(1, 2).Color1, 2) << "a full turn in all";
  // A left-right flip mirrors the columns in a 3-wide area, so column 2 becomes column 0.
  w.dispatchTool("mnuFlipLR");
  EXPECT_EQ(w.editor().area.content().at(1, 0).Color1, 2);
}

TEST_F(AreaCommandsTest, CropAnsweredYesRecordsABookmarkAndCropsAndUndoGivesTheSizeBack) {
  Mainform& w = open();
  const std::size_t shown = prompter_->shown().size();
  // The Yes is queued before the command because the crop asks its question first.
  prompter_->answer(MsgAnswer::Yes);
  w.dispatchTool("mnuCrop");
  ASSERT_EQ(prompter_->shown().size(), shown + 1);
  EXPECT_EQ(prompter_->shown().back().text,
            "Cropping the design can be undone only until the next change.\n"
            "Would you like to record a bookmark at this point?");
  EXPECT_FALSE(QDir(w.places().bookmarksFolder()).entryList(QDir::Files).isEmpty());
  // The bounds shrink to the 3 x 2 patch, since the knot lies inside it, and the patch moves to
  // (0, 0).
  EXPECT_EQ(eng::boundsX(), 3);
  EXPECT_EQ(eng::boundsY(), 2);
  EXPECT_EQ(eng::cell(0, 0).Color1, 1);
  // Undo restores the 60 x 40 bounds and the patch at (2, 2), even though the crop changed the
  // design's size.
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::boundsX(), 60);
  EXPECT_EQ(eng::cell(2, 2).Color1, 1);
}

TEST_F(AreaCommandsTest, TheEditMenuMovesLeaveAnEmptyDesignAlone) {
  Mainform& w = loadWindow();
  // An empty design of 40 x 30. Each of the three commands must leave the width as it is.
  eng::setBounds(40, 30);
  const std::size_t shown = prompter_->shown().size();
  for (const char* command : {"mnuAutocentre", "mnuAutoHome", "mnuCrop"}) {
    w.dispatchTool(command);
    EXPECT_EQ(eng::boundsX(), 40) << command;
  }
  EXPECT_EQ(prompter_->shown().size(), shown) << "no crop question with nothing to crop";
  // None of the three commands marks the chart changed when there is nothing to move.
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
}

}  // namespace
}  // namespace wz::test
