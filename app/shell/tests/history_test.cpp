// Undo, Redo and bookmarks as a user steps through them, and the bookmark
// reminder's clock.
#include "history.h"

#include <functional>

#include "bookmark_reminder.h"
#include "chart_commands.h"
#include "design_engine.h"
#include "engine_text.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

class HistoryTest : public ShellTest {
 protected:
  // Threads 1 to 3 get these maker numbers.
  void number(const QStringList& numbers) {
    // The palette gets exactly as many threads as names are given, so a shorter list also drops
    // the threads after it.
    eng::SetMaxPal(eng::v16(int16_t(numbers.size())));
    // Thread numbers count from 1, so numbers[0] goes to thread 1.
    for (int i = 1; i <= numbers.size(); ++i) eng::setPalNumber(i, numbers[i - 1]);
  }
  void returnToTheBookmark(Mainform& w) {
    // The menu is rebuilt from the stored places first, so that tool 0 of the band is an entry for
    // the bookmarks as they are now.
    rebuildBookmarkMenu(w.bar(), w.places());
    w.bar().band("popBookMarks")->tool(0)->action()->trigger();
  }
};

TEST_F(HistoryTest, UndoTwiceKeepsWhatRedoBringsBack) {
  Mainform& w = loadWindow();
  // The undo state is stored while (30, 30) is still empty, so Undo has an empty cell to go back
  // to.
  w.editor().StoreUndo();
  eng::setFull(30, 30, 4);
  w.dispatchTool("btnUndo");
  // The second Undo has no older state to go to, and the test requires it to leave intact what
  // Redo brings back.
  w.dispatchTool("btnUndo");
  ASSERT_EQ(eng::cell(30, 30), eng::Cell{});
  w.dispatchTool("mnuRedo");
  EXPECT_EQ(eng::cell(30, 30), (eng::Cell{4, 0, 0}));

  w.editor().StoreUndo();  // a new change: the next Undo writes the redo file again
  eng::setFull(31, 30, 5);
  w.dispatchTool("btnUndo");
  w.dispatchTool("mnuRedo");
  EXPECT_EQ(eng::cell(31, 30), (eng::Cell{5, 0, 0}));
}

TEST_F(HistoryTest, RedoAndABookmarkKeepTheThreadInHandByItsNumber) {
  Mainform& w = loadWindow();
  auto& current = w.editor().tools.CurrentColour;
  eng::setFull(0, 0, 1);  // a chart without stitches keeps no palette
  // StoreUndo keeps A, B, C; the renumbering to C, A, B after it is the state that Undo replaces.
  number({"A", "B", "C"});
  w.editor().StoreUndo();
  number({"C", "A", "B"});
  w.dispatchTool("btnUndo");
  current = 2;  // B
  // Redo brings back C, A, B, so B moves from thread 2 to thread 3 and the thread in hand follows
  // it: 2 becomes 3.
  w.dispatchTool("mnuRedo");
  ASSERT_EQ(eng::palNumber(3), "B");
  EXPECT_EQ(current, 3);

  w.dispatchTool("mnuCheckPoint");  // C, A, B
  number({"B", "X", "B"});
  current = 3;
  returnToTheBookmark(w);
  EXPECT_EQ(current, 3) << "the same place still has the number";
  // A is now thread 3; in the bookmark C, A, B it is thread 2, so the thread in hand moves from 3
  // to 2.
  number({"X", "Y", "A"});
  current = 3;
  returnToTheBookmark(w);
  EXPECT_EQ(current, 2) << "A is the bookmark's second thread";
  number({"X", "Y", "Z"});
  current = 2;
  returnToTheBookmark(w);
  EXPECT_EQ(current, 1) << "no thread of that number";
}

TEST_F(HistoryTest, ASaveNewOrOpenStartsTheRemindersTenMinutesAgain) {
  const std::function<void(Mainform&, ScriptedPrompter&, const QString&)> steps[] = {
      [](Mainform& w, auto&, const QString& dir) {
        // Saving comes first because the Open step reads this same file.
        ASSERT_TRUE(SaveChart(w.commands(), dir + "Saved.CHART"));
      },
      [](Mainform& w, ScriptedPrompter& p, auto&) {
        // The chart is marked dirty before each step, and No answers the question that a dirty
        // chart raises before New.
        p.answer(MsgAnswer::No);
        w.dispatchTool("mnuNew");
      },
      [](Mainform& w, ScriptedPrompter& p, const QString& dir) {
        p.answer(MsgAnswer::No);
        p.chooseNext(dir + "Saved.CHART");
        w.dispatchTool("open");
      },
  };
  Mainform& w = loadWindow();
  QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
  // The reminder reads the clock through a reference to now, so moving now moves the reminder's
  // time.
  w.reminder().setClock([&now] { return now; });
  w.reminder().restart();
  w.state().ReminderOn = true;
  // Answers No ahead of time, then reports whether checkReminder showed any new message.
  const auto asked = [&] {
    const std::size_t before = prompter_->shown().size();
    prompter_->answer(MsgAnswer::No);
    checkReminder(w.commands());
    return prompter_->shown().size() > before;
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Eleven minutes pass, which is more than ten, so the reminder would be due if the step did
    // not restart it; in the first round it goes from 10:00 to 10:11.
    now = now.addSecs(11 * 60);
    w.editor().doc.ChartDirty = 1;
    steps[i](w, *prompter_, appDir_);
    w.state().ReminderOn = true;  // New reads the stored switch again
    // The chart is marked dirty again after the step, so a clean chart cannot be what keeps the
    // reminder quiet.
    w.editor().doc.ChartDirty = 1;
    EXPECT_FALSE(asked());
    now = now.addSecs(10 * 60);
    // Ten minutes after the step, 10:21 in the first round, the reminder is due again.
    EXPECT_TRUE(asked());
  }
}

}  // namespace
}  // namespace wz::test
