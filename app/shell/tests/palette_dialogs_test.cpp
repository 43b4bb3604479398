// The palette's dialogs through the window and the scripted seam: editing
// an entry, search and replace, removing a colour, chart information.
#include "palette_dialogs.h"

#include <QFontDatabase>

#include "design_engine.h"
#include "engine_text.h"
#include "message_file.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

using eng::v16;

class PaletteDialogsTest : public ShellTest {
 protected:
  // The symbol font is registered once for the whole suite, before any test loads a window.
  static void SetUpTestSuite() {
    QFontDatabase::addApplicationFont(builtAppDir() + "PellinorSymbols.ttf");
  }
  // Threads 1 to 3 get symbols 40, 41 and 42 and two strands each. Thread 1 is named Black,
  // numbered "DMC    310" and made current, and the design starts clean.
  Mainform& window() {
    Mainform& w = loadWindow();
    for (int i = 1; i <= 3; ++i) {
      eng::SetPalSymbol(v16(i), v16(39 + i));  // 40, 41, 42
      eng::SetPalStrands(v16(i), v16(2));
    }
    eng::setPalName(1, "Black");
    eng::setPalNumber(1, "DMC    310");
    w.editor().tools.CurrentColour = 1;
    w.editor().doc.ChartDirty = 0;
    return w;
  }
  // The actions are queued in order for the scripted prompter to play into the next dialog.
  void script(std::initializer_list<WindowAction> actions) {
    for (const WindowAction& a : actions) prompter_->act(a);
  }
  static int16_t symbol(int i) { return eng::GetPalSymbol(v16(i)); }
  static int16_t strands(int i) { return eng::GetPalStrands(v16(i)); }
};

TEST_F(PaletteDialogsTest, OkWritesTheEntryAsOneUndoableChange) {
  Mainform& w = window();
  script({{WindowAction::Set, "txtName", "Raven"},
          {WindowAction::Set, "txtNumber", "DMC   3371"},
          {WindowAction::Set, "txtComment", "for the eyes"},
          {WindowAction::Pick, "cmbStrands", "3"},
          {WindowAction::Pick, "SymbolGrid", "50"},
          {WindowAction::Press, "btnOk", ""}});
  // All the edits happen in one dialog. The single Undo below restores both the name and the
  // symbol, so they form one undo step.
  w.dispatchTool("mnuEditColour");
  EXPECT_EQ(prompter_->dialogs().last(), "frmSymbol");
  EXPECT_EQ(eng::palName(1), "Raven");
  EXPECT_EQ(eng::palNumber(1), "DMC   3371");
  EXPECT_EQ(eng::palInfo(1), "for the eyes");
  EXPECT_EQ(strands(1), 3);
  EXPECT_EQ(symbol(1), 50);
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::palName(1), "Black");
  EXPECT_EQ(symbol(1), 40);
}

TEST_F(PaletteDialogsTest, CancelWritesNothing) {
  Mainform& w = window();
  script({{WindowAction::Set, "txtName", "Raven"},
          {WindowAction::Pick, "cmbStrands", "1"},
          {WindowAction::Pick, "SymbolGrid", "50"},
          {WindowAction::Press, "btnCancel", ""}});
  w.dispatchTool("mnuEditColour");
  EXPECT_EQ(eng::palName(1), "Black");
  EXPECT_EQ(strands(1), 2);
  EXPECT_EQ(symbol(1), 40);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
}

TEST_F(PaletteDialogsTest, AnotherThreadsSymbolIsSwappedOnlyOnYes) {
  const struct {
    MsgAnswer answer;
    int16_t first, second;
  } cases[] = {{MsgAnswer::Yes, 42, 40}, {MsgAnswer::No, 40, 42}};
  for (const auto& c : cases) {
    // Each case loads the window afresh, so the symbols start again at 40, 41 and 42.
    Mainform& w = window();
    prompter_->answer(c.answer);
    script({{WindowAction::Set, "txtName", "Raven"},
            {WindowAction::Pick, "SymbolGrid", "42"},
            {WindowAction::Press, "btnOk", ""}});
    w.dispatchTool("mnuEditColour");
    ASSERT_FALSE(prompter_->shown().empty());
    EXPECT_EQ(prompter_->shown().back().text, msg(186) + '\n' + msg(185));
    EXPECT_EQ(prompter_->shown().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(symbol(1), c.first);
    EXPECT_EQ(symbol(3), c.second);
    EXPECT_EQ(eng::palName(1), "Raven") << "the other edits are written either way";
  }
}

TEST_F(PaletteDialogsTest, KeepingTheOwnSymbolAsksNothing) {
  Mainform& w = window();
  // Thread 2 now shares symbol 40. Pressing OK without picking a symbol still asks nothing,
  // because thread 1 keeps its own.
  eng::SetPalSymbol(v16(2), v16(40));  // a palette that already shares it
  script({{WindowAction::Press, "btnOk", ""}});
  w.dispatchTool("mnuEditColour");
  EXPECT_TRUE(prompter_->shown().empty());
  EXPECT_EQ(symbol(1), 40);
}

TEST_F(PaletteDialogsTest, SearchAndReplaceRunsWhatTheDialogChose) {
  Mainform& w = window();
  eng::setFull(2, 2, 3);
  w.editor().doc.DesignBackStitches.Add("", 1, 1, 4, 4, 3);
  // Only full and half stitches of thread 3 become thread 2. The backstitch of thread 3 stays as
  // it was.
  script({{WindowAction::Pick, "ccSource", "3"},
          {WindowAction::Pick, "ccDest", "2"},
          {WindowAction::Pick, "Combo1", "Full & half stitches only"},
          {WindowAction::Press, "Command1", ""}});
  w.dispatchTool("mnuReplace");
  EXPECT_EQ(eng::cell(2, 2).Color1, 2);
  EXPECT_EQ(w.editor().doc.DesignBackStitches.Item(1).ColorIndex, 3);
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);

  w.editor().doc.ChartDirty = 0;
  // A cancelled replace changes nothing, even with a destination picked, and the design stays
  // clean.
  script({{WindowAction::Pick, "ccDest", "1"}, {WindowAction::Press, "btnCancel", ""}});
  w.dispatchTool("mnuReplace");
  EXPECT_EQ(eng::cell(2, 2).Color1, 2);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
}

TEST_F(PaletteDialogsTest, RemoveAllTakesTheCurrentColourOutOfTheChart) {
  Mainform& w = window();
  eng::setFull(2, 2, 1);
  eng::setFull(3, 2, 2);
  w.editor().doc.DesignFrenchKnots.Add("", 5.5f, 5.5f, 1, 0);
  w.dispatchTool("mnuRemoveAll");
  // Only thread 1's stitch and its knot go. Thread 2's stitch stays, and the palette keeps all 50
  // threads.
  EXPECT_EQ(eng::cell(2, 2), eng::Cell{});
  EXPECT_EQ(eng::cell(3, 2).Color1, 2);
  EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 0);
  EXPECT_EQ(eng::maxPal(), 50) << "the thread stays in the palette";
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::cell(2, 2).Color1, 1);
}

TEST_F(PaletteDialogsTest, CommentsMarkTheDesignChangedOnlyWhenTheyDiffer) {
  const struct {
    const char* stored;
    std::optional<QString> typed;
    const char* kept;
    int dirty;
  } cases[] = {
      {"Roses", {}, "Roses", 0},
      {"Roses", QString("  Roses  "), "Roses", 0},
      {"Roses", QString("Lilies"), "Lilies", 1},
      {"", QString("   "), "", 0},
  };
  for (const auto& c : cases) {
    Mainform& w = window();
    // The stored comments are padded with spaces to 512 characters. The dialog trims them, so "
    // Roses  " compares equal to "Roses" and leaves the flag at 0, while "Lilies" differs and sets
    // it. A case with nothing typed only opens the dialog and looks.
    w.editor().doc.ChartComments = c.stored + QString(512 - qstrlen(c.stored), ' ');
    if (c.typed) script({{WindowAction::Set, "txtComments", *c.typed}});
    w.dispatchTool("mnuInformation");
    EXPECT_EQ(prompter_->dialogs().last(), "frmInfo");
    EXPECT_EQ(w.editor().doc.ChartComments, c.kept);
    EXPECT_EQ(w.editor().doc.ChartDirty, c.dirty) << c.typed.value_or("(a look)").toStdString();
  }
}

TEST_F(PaletteDialogsTest, TheAreaFormReplacesOnlyInside) {
  Mainform& w = window();
  eng::setFull(5, 5, 3);
  eng::setFull(20, 20, 3);
  // Thread 3 is the source and no destination is picked. Inside the area the cell ends empty,
  // while the stitch outside keeps thread 3.
  script({{WindowAction::Pick, "ccSource", "3"}, {WindowAction::Press, "Command1", ""}});
  CommandContext& c = w.commands();
  // The area form is called directly with an area that covers (5, 5) but not (20, 20).
  searchAndReplace(c, ReplaceArea{0, 10, 0, 10});
  EXPECT_EQ(eng::cell(5, 5), eng::Cell{});
  EXPECT_EQ(eng::cell(20, 20).Color1, 3);
}

}  // namespace
}  // namespace wz::test
