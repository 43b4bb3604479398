// Charts through the window: save, open, the guard on unsaved work, damaged
// and unwritable files, redo, bookmarks and the reminder.
#include "chart_commands.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QImage>

#include "chart_file.h"
#include "design_engine.h"
#include "engine_text.h"
#include "history.h"
#include "message_file.h"
#include "recent_files.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

// Each test starts from loadWindow; drawnWindow adds a design for the save and load round trips.
class ChartCommandsTest : public ShellTest {
 protected:
  // A small design with something of every kind, marked changed.
  Mainform& drawnWindow() {
    Mainform& w = loadWindow();
    editor::Document& doc = w.editor().doc;
    // The cell (10, 20) gets colour 1, colour 2 and a direction. expectDrawnDesign compares it as
    // Cell{1, 3, 1} in that order.
    eng::setBounds(60, 40);
    eng::setFull(3, 4, 2);
    eng::setColor1(10, 20, 1);
    eng::setColor2(10, 20, 3);
    eng::setDirection(10, 20, 1);
    doc.DesignBackStitches.Add("", 1, 1, 5, 5, 2);
    // A knot with colour 1. The final -1 is passed as it is.
    doc.DesignFrenchKnots.Add("", 2.5f, 3, 1, -1);
    doc.ChartComments = "Roses for Ann";
    doc.FooterMaker = "by Ann";
    doc.HolesPerInch = 18;
    doc.GridColour = 255;
    // Marked changed, so any command that guards unsaved work asks first.
    doc.ChartDirty = 1;
    return w;
  }
  QByteArray bytes(const QString& path) {
    QFile f(path);
    // A missing or unreadable file reads as an empty array. A comparison with expected bytes then
    // fails instead of throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void expectDrawnDesign(Mainform& w) {
    const editor::Document& doc = w.editor().doc;
    EXPECT_EQ(eng::boundsX(), 60);
    EXPECT_EQ(eng::cell(3, 4), (eng::Cell{2, 0, 0}));
    EXPECT_EQ(eng::cell(10, 20), (eng::Cell{1, 3, 1}));
    EXPECT_EQ(doc.DesignBackStitches.count(), 1);
    EXPECT_EQ(doc.DesignFrenchKnots.count(), 1);
    // Only the start of the comments is compared, so any text a load adds after them does not fail
    // the check.
    EXPECT_TRUE(doc.ChartComments->startsWith("Roses for Ann"));
    EXPECT_EQ(doc.FooterMaker, "by Ann");
    EXPECT_EQ(doc.HolesPerInch, 18.0f);
    EXPECT_EQ(doc.GridColour, 255);
  }
  void closeWith(Mainform& w, bool expectClosed) {
    QCloseEvent close;
    // The close event is sent directly. Whether it ends up accepted shows whether the unsaved-work
    // guard let the window close.
    QApplication::sendEvent(&w, &close);
    EXPECT_EQ(close.isAccepted(), expectClosed);
  }
};

TEST_F(ChartCommandsTest, ARecentFileWithAnAmpersandShowsItAndOpens) {
  Mainform& w = drawnWindow();
  // The chooser returns a name without an extension; saving adds .CHART to it.
  prompter_->chooseNext(appDir_ + "R&D");
  w.dispatchTool("saveas");
  const QString chart = appDir_ + "R&D.CHART";
  ASSERT_TRUE(QFile::exists(chart));
  platform::Tool* entry = tool("popFile", "mnuPrev0");
  // The menu caption doubles the ampersand, so the menu shows a literal & and does not treat it as
  // a mnemonic.
  EXPECT_EQ(entry->caption(), QString(appDir_ + "R&&D.CHART")) << "shown as R&D, not RD";
  w.dispatchTool("mnuNew");
  w.dispatchTool("mnuPrev0");
  expectDrawnDesign(w);
  EXPECT_EQ(w.editor().doc.CurrentFileName, chart);
}

TEST_F(ChartCommandsTest, SaveAsThenOpenGivesTheDesignBackByteForByte) {
  Mainform& w = drawnWindow();
  prompter_->chooseNext(appDir_ + "Rose");  // the extension comes with the chooser
  w.dispatchTool("saveas");
  const QString rose = appDir_ + "Rose.CHART";
  ASSERT_TRUE(QFile::exists(rose));
  EXPECT_TRUE(QFile::exists(appDir_ + "Rose.BMP")) << "the thumbnail, ticked by default";
  EXPECT_EQ(w.windowTitle(), "Weftanza 'Studio' - " + rose);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
  EXPECT_EQ(w.recentFiles().paths().first(), rose);

  // Cleared so that New discards the design without asking.
  w.editor().doc.ChartDirty = 0;
  w.dispatchTool("mnuNew");
  ASSERT_EQ(eng::cell(3, 4), eng::Cell{});
  w.dispatchTool("mnuPrev0");
  expectDrawnDesign(w);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0) << "closing at once asks nothing";
  // Loading stores its own undo snapshot, so Undo right after a load leaves the loaded design in
  // place.
  w.dispatchTool("btnUndo");
  expectDrawnDesign(w);  // the load's own snapshot

  // Saving the reloaded design again must give the same bytes, which shows the round trip loses
  // nothing.
  ASSERT_TRUE(SaveChart(w.commands(), appDir_ + "Again.CHART"));
  EXPECT_EQ(bytes(appDir_ + "Again.CHART"), bytes(rose));
}

TEST_F(ChartCommandsTest, NamesWithAccentsReachTheEngineAsTheFileSystemsBytes) {
  Mainform& w = drawnWindow();
  // A Latin accent and a character outside the Basic Multilingual Plane, both in the file name.
  const QString name = appDir_ + "Ros\u00e9 \u2603.CHART";
  ASSERT_TRUE(SaveChart(w.commands(), name));
  eng::setFull(3, 4, 0);
  ASSERT_TRUE(LoadChart(w.commands(), name));
  expectDrawnDesign(w);
}

TEST_F(ChartCommandsTest, SaveReplacesTheNamedChartAndAsksBeforeReplacingOnSaveAs) {
  Mainform& w = drawnWindow();
  writeFile("Rose.CHART", "an older chart");
  prompter_->chooseNext(appDir_ + "Rose");
  // No to the replace question brings the chooser back. The queued empty answer then cancels it,
  // so the older file stays as it was.
  prompter_->answer(MsgAnswer::No);  // do not replace: the chooser comes back
  prompter_->chooseNext(std::nullopt);
  w.dispatchTool("saveas");
  EXPECT_EQ(bytes(appDir_ + "Rose.CHART"), "an older chart");
  EXPECT_TRUE(prompter_->shown().back().text.startsWith("Rose.CHART already exists."));

  // The lower-case extension is kept as given, and the file is then read back under that same
  // name.
  prompter_->chooseNext(appDir_ + "Rose.chart");
  prompter_->answer(MsgAnswer::Yes);
  w.dispatchTool("saveas");
  // A further change, so that Save has something to write without opening a chooser.
  eng::setFull(0, 0, 1);
  w.editor().doc.ChartDirty = 1;
  const std::size_t choosers = prompter_->choosers().size();
  w.dispatchTool("save");  // straight to the current name
  EXPECT_EQ(prompter_->choosers().size(), choosers);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
  EXPECT_TRUE(readChartFile(appDir_ + "Rose.chart").contents.has_value());
}

TEST_F(ChartCommandsTest, UnsavedWorkIsKeptUnlessSavedOrGivenUp) {
  Mainform& w = drawnWindow();
  // Yes means save before closing, but the cancelled chooser stops the save, so the close is
  // refused.
  prompter_->answer(MsgAnswer::Yes);  // save first, then cancel the chooser
  prompter_->chooseNext(std::nullopt);
  closeWith(w, false);

  prompter_->answer(MsgAnswer::Cancel);
  w.dispatchTool("mnuNew");
  expectDrawnDesign(w);

  prompter_->answer(MsgAnswer::Yes);
  // A folder that does not exist makes the save fail. The open must not go on, and the changed
  // mark stays.
  prompter_->chooseNext(appDir_ + "no/such/folder/Rose.CHART");  // a save that fails
  w.dispatchTool("open");
  expectDrawnDesign(w);
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
  EXPECT_TRUE(prompter_->shown().back().text.startsWith("The chart could not be saved to"));

  // This time the save succeeds, so the close goes on.
  prompter_->answer(MsgAnswer::Yes);
  prompter_->chooseNext(appDir_ + "Kept.CHART");
  closeWith(w, true);
  EXPECT_TRUE(readChartFile(appDir_ + "Kept.CHART").contents.has_value());
}

// The name leaves no room for the temporary file's suffix: the write fails
// beside a file that exists, whoever runs the test.
TEST_F(ChartCommandsTest, AFailedSaveLeavesTheFileAndTheChangedMark) {
  Mainform& w = drawnWindow();
  // 244 characters plus ".CHART" makes a 250-character name.
  const QString name = QString(244, 'r') + ".CHART";
  writeFile(name, "the old chart");
  EXPECT_FALSE(SaveChart(w.commands(), appDir_ + name));
  EXPECT_EQ(bytes(appDir_ + name), "the old chart");
  // Only the old file contains "rrrr", so no temporary file is left behind.
  EXPECT_EQ(QDir(appDir_).entryList(QDir::Files).filter("rrrr").size(), 1);
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
  // On failure the title does not take the new name, and the window is left usable with no busy
  // cursor.
  EXPECT_NE(w.windowTitle(), "Weftanza 'Studio' - " + appDir_ + name);
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ChartCommandsTest, OpenKnowsAChartByItsContentAndAnOldPatternByItsName) {
  Mainform& w = drawnWindow();
  ASSERT_TRUE(SaveChart(w.commands(), appDir_ + "Rose.CHART"));
  const QByteArray chart = bytes(appDir_ + "Rose.CHART");
  // The same chart bytes under names without a .CHART extension. They load because the content is
  // recognised.
  writeFile("Plain", chart);
  writeFile("Rose.chart.bak", chart);
  // The signature text is present, but not at the offset where it must be, so the file is refused.
  writeFile("notes.txt", "Weftanza Studio Chart, not at byte 4");
  writeFile("Cut.CHART", chart.left(20));
  const struct {
    const char* name;
    bool loads;
  } cases[] = {
      {"Plain", true}, {"Rose.chart.bak", true}, {"notes.txt", false}, {"Cut.CHART", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case clears the cell and the changed mark. A successful load then shows in the cell,
    // and no save question comes up first.
    eng::setFull(3, 4, 0);
    w.editor().doc.ChartDirty = 0;
    const std::size_t shown = prompter_->shown().size();
    prompter_->chooseNext(appDir_ + c.name);
    w.dispatchTool("open");
    if (c.loads) {
      expectDrawnDesign(w);
      EXPECT_EQ(w.editor().doc.CurrentFileName, appDir_ + c.name);
      EXPECT_EQ(prompter_->shown().size(), shown);
    } else {
      EXPECT_EQ(eng::cell(3, 4), eng::Cell{}) << "the design stays";
      ASSERT_EQ(prompter_->shown().size(), shown + 1);
      EXPECT_EQ(prompter_->shown().back().text, "This is not a valid Weftanza Studio chart.");
      EXPECT_EQ(prompter_->shown().back().icon, MsgIcon::Critical);
    }
  }
}

TEST_F(ChartCommandsTest, AnOpenedChartEntersTheRecentFiles) {
  Mainform& w = drawnWindow();
  ASSERT_TRUE(SaveChart(w.commands(), appDir_ + "Rose.CHART"));
  writeFile("Tulip.CHART", bytes(appDir_ + "Rose.CHART"));
  prompter_->chooseNext(appDir_ + "Tulip.CHART");
  w.dispatchTool("open");
  // An opened file goes to the front of the list, ahead of the one saved before it.
  EXPECT_EQ(w.recentFiles().paths().mid(0, 2),
            (QStringList{appDir_ + "Tulip.CHART", appDir_ + "Rose.CHART"}));
  w.dispatchTool("mnuPrev1");
  EXPECT_EQ(w.editor().doc.CurrentFileName, appDir_ + "Rose.CHART");
  // Opening a file that is already on the list leaves the list order unchanged.
  EXPECT_EQ(w.recentFiles().paths().first(), appDir_ + "Tulip.CHART") << "listed: stays put";
}

TEST_F(ChartCommandsTest, AVanishedRecentFileIsSaidNotFoundAndTakenOffTheList) {
  Mainform& w = drawnWindow();
  for (const char* name : {"Gone.CHART", "Rose.CHART"})
    ASSERT_TRUE(SaveChart(w.commands(), appDir_ + name));
  ASSERT_TRUE(QFile::remove(appDir_ + "Gone.CHART"));
  eng::setFull(3, 4, 0);
  w.editor().doc.ChartDirty = 1;
  // The second recent entry is the missing file.
  w.dispatchTool("mnuPrev1");
  // The only message is the not-found notice: the file's absence is found before the guard asks
  // about the changed design.
  ASSERT_EQ(prompter_->shown().size(), 1u) << "no question about saving first";
  EXPECT_EQ(
      prompter_->shown().back().text,
      appDir_ + "Gone.CHART was not found, so it has been taken off the list of recent files.");
  // The list keeps six slots. The missing entry is removed and an empty slot is added at the end.
  EXPECT_EQ(w.recentFiles().paths(), (QStringList{appDir_ + "Rose.CHART", "", "", "", "", ""}));
  EXPECT_FALSE(tool("popFile", "mnuPrev1")->visible());
  EXPECT_EQ(eng::cell(3, 4), eng::Cell{}) << "the design stays";
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
}

TEST_F(ChartCommandsTest, SaveRewritesAThumbnailTheChartHas) {
  Mainform& w = drawnWindow();
  prompter_->chooseNext(appDir_ + "Rose");
  w.dispatchTool("saveas");
  // The thumbnail draws one pixel per cell. Cell (30, 30) is still empty, so it matches the
  // background pixel at (0, 39).
  ASSERT_EQ(QImage(appDir_ + "Rose.BMP").pixel(30, 30), QImage(appDir_ + "Rose.BMP").pixel(0, 39));
  eng::setFull(30, 30, 2);
  w.editor().doc.ChartDirty = 1;
  w.dispatchTool("save");
  // After the save, pixel (30, 30) takes the colour of cell (3, 4), which also holds colour 2.
  EXPECT_EQ(QImage(appDir_ + "Rose.BMP").pixel(30, 30), QImage(appDir_ + "Rose.BMP").pixel(3, 4))
      << "the thumbnail shows the saved design";

  ASSERT_TRUE(QFile::remove(appDir_ + "Rose.BMP"));
  w.dispatchTool("save");
  EXPECT_FALSE(QFile::exists(appDir_ + "Rose.BMP")) << "Save writes no thumbnail of its own";
  // A bookmark writes no thumbnail either.
  w.dispatchTool("mnuCheckPoint");
  EXPECT_EQ(QDir(w.places().bookmarksFolder()).entryList({"*.BMP", "*.bmp"}, QDir::Files),
            QStringList{});
}

// Yes to the question saves under the chart's name, without a chooser.
TEST_F(ChartCommandsTest, SavingFirstUsesTheChartsName) {
  Mainform& w = drawnWindow();
  prompter_->chooseNext(appDir_ + "Rose");
  w.dispatchTool("saveas");
  const struct {
    const char* command;
    std::size_t choosers;  // after the save: the command's own
  } cases[] = {{"open", 1}, {"mnuLoadPal", 1}, {"mnuNew", 0}, {"close", 0}};
  int column = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Each case marks a new column, 21 to 24, so the reload proves that this round's change was
    // saved.
    eng::setFull(++column, 0, 2);
    w.editor().doc.ChartDirty = 1;
    const std::size_t choosers = prompter_->choosers().size();
    prompter_->answer(MsgAnswer::Yes);
    if (c.choosers) prompter_->chooseNext(std::nullopt);
    if (QString(c.command) == "close")
      closeWith(w, true);
    else
      w.dispatchTool(c.command);
    EXPECT_EQ(prompter_->choosers().size(), choosers + c.choosers);
    // The question gives Yes, No and Cancel.
    EXPECT_EQ(prompter_->shown().back().buttons, MsgButtons::YesNoCancel);
    ChartReading saved = readChartFile(appDir_ + "Rose.CHART");
    ASSERT_TRUE(saved.contents.has_value());
    eng::setFull(column, 0, 0);
    ASSERT_TRUE(LoadChart(w.commands(), appDir_ + "Rose.CHART"));
    EXPECT_EQ(eng::cell(column, 0).Color1, 2) << "saved before the command went on";
  }
}

TEST_F(ChartCommandsTest, DeleteNamesTheFileAndTakesItsThumbnailToo) {
  Mainform& w = loadWindow();
  writeFile("Rose.CHART", "x");
  writeFile("Rose.BMP", "x");
  prompter_->chooseNext(appDir_ + "Rose.CHART");
  prompter_->answer(MsgAnswer::Yes);
  w.dispatchTool("mnuDelete");
  // The confirmation puts the full path between two messages from the message file.
  EXPECT_EQ(shownTexts(), QStringList{msg(171) + "\n" + appDir_ + "Rose.CHART\n" + msg(172)});
  EXPECT_FALSE(QFile::exists(appDir_ + "Rose.CHART"));
  EXPECT_FALSE(QFile::exists(appDir_ + "Rose.BMP"));
}

TEST_F(ChartCommandsTest, ABadChartIsReportedAndTheDesignStaysAsItWas) {
  Mainform& w = drawnWindow();
  ASSERT_TRUE(SaveChart(w.commands(), appDir_ + "Good.CHART"));
  const QByteArray good = bytes(appDir_ + "Good.CHART");
  // The bounds and holes per inch differ from the saved file, so any partial load would show.
  eng::setBounds(70, 50);  // differs from the files
  w.editor().doc.HolesPerInch = 11;
  w.editor().doc.ChartDirty = 1;
  struct Case {
    const char* name;
    QByteArray content;
    QString message;
  } cases[] = {
      {"Cut.CHART", good.left(good.size() / 2), "The chart could not be loaded."},
      {"Gif.CHART", "GIF89a", "This is not a valid Weftanza Studio chart."},
      {"V300.CHART", good.left(25) + QByteArray("\x2c\x01\0\0", 4) + good.mid(29),
       "Unrecognised version: 300\nUnable to continue loading."},
  };
  for (const Case& c : cases) {
    writeFile(c.name, c.content);
    EXPECT_FALSE(LoadChart(w.commands(), appDir_ + c.name));
    EXPECT_TRUE(prompter_->shown().back().text.startsWith(c.message)) << c.name;
    EXPECT_EQ(eng::boundsX(), 70) << c.name;
    EXPECT_EQ(w.editor().doc.HolesPerInch, 11.0f);
    EXPECT_EQ(eng::cell(3, 4), (eng::Cell{2, 0, 0}));
    EXPECT_EQ(w.editor().doc.ChartDirty, 1);
    // A failed load must never write to the file it read.
    EXPECT_EQ(bytes(appDir_ + c.name), c.content) << "never written to";
  }
  EXPECT_TRUE(w.isEnabled());
}

TEST_F(ChartCommandsTest, ThreadsWithoutStitchesAreKeptAndAChartWithoutThemGetsTheDefaults) {
  Mainform& w = loadWindow();
  // Three threads, none of them used by a stitch. The save must keep all three along with colour
  // 3.
  eng::SetMaxPal(eng::v16(3));
  eng::setPalColor(3, 0x00FF00);
  ASSERT_TRUE(SaveChart(w.commands(), appDir_ + "Threads.CHART"));
  eng::SetMaxPal(eng::v16(9));
  ASSERT_TRUE(LoadChart(w.commands(), appDir_ + "Threads.CHART"));
  EXPECT_EQ(eng::maxPal(), 3);
  EXPECT_EQ(eng::palColor(3), 0x00FF00);

  // A palette of zero threads is saved. Loading it gives the 50-colour default instead of an empty
  // palette.
  eng::SetMaxPal(eng::v16(0));
  ASSERT_TRUE(SaveChart(w.commands(), appDir_ + "Bare.CHART"));
  eng::SetMaxPal(eng::v16(9));
  ASSERT_TRUE(LoadChart(w.commands(), appDir_ + "Bare.CHART"));
  EXPECT_EQ(eng::maxPal(), 50) << "the default palette, as a new design has";
}

TEST_F(ChartCommandsTest, RedoBringsBackWhatUndoTookAway) {
  Mainform& w = drawnWindow();
  platform::Tool* redo = tool("popEdit", "mnuRedo");
  EXPECT_FALSE(redo->enabled()) << "nothing to redo at the start";
  // StoreUndo comes before the change, so Undo has a snapshot without cell (30, 30) to return to.
  w.editor().StoreUndo();
  eng::setFull(30, 30, 4);
  // Cleared to show that Redo marks the chart changed again.
  w.editor().doc.ChartDirty = 0;
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::cell(30, 30), eng::Cell{});
  EXPECT_TRUE(redo->enabled());
  w.dispatchTool("mnuRedo");
  EXPECT_EQ(eng::cell(30, 30), (eng::Cell{4, 0, 0}));
  EXPECT_FALSE(redo->enabled());
  EXPECT_EQ(w.editor().doc.ChartDirty, 1) << "closing still offers to save";

  w.dispatchTool("btnUndo");
  // Any new snapshot after an Undo clears the redo step.
  w.editor().StoreUndo();  // any new change
  EXPECT_FALSE(redo->enabled());
}

TEST_F(ChartCommandsTest, ABookmarkBringsBackItsDesignAndKeepsTheFileName) {
  Mainform& w = drawnWindow();
  // Sets the current file name. The bookmark must not replace it when it is loaded.
  w.SetChartCaption(appDir_ + "Mine.CHART");
  w.dispatchTool("mnuCheckPoint");
  const QStringList marks = QDir(w.places().bookmarksFolder()).entryList(QDir::Files);
  ASSERT_EQ(marks.size(), 1);
  EXPECT_TRUE(marks.first().startsWith("BMK"));
  EXPECT_EQ(w.recentFiles().paths().first(), "") << "bookmarks never enter the list";

  // Clears the cell so that loading the bookmark visibly restores it.
  eng::setFull(3, 4, 0);
  // The menu is rebuilt from the bookmarks folder, so it lists the file just written.
  rebuildBookmarkMenu(w.bar(), w.places());
  platform::Band* menu = w.bar().band("popBookMarks");
  ASSERT_EQ(menu->count(), 1);
  EXPECT_EQ(menu->tool(0)->caption(), marks.first());
  menu->tool(0)->action()->trigger();
  expectDrawnDesign(w);
  EXPECT_EQ(w.editor().doc.CurrentFileName, appDir_ + "Mine.CHART");
  // A loaded bookmark is marked changed, so closing still offers to save under the kept name.
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
}

TEST_F(ChartCommandsTest, TheReminderAsksOnceInTenMinutesAboutAChangedDesign) {
  Mainform& w = loadWindow();
  QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
  // The reminder reads time from this clock, so the test moves time on by changing now.
  w.reminder().setClock([&now] { return now; });
  w.reminder().restart();
  w.state().ReminderOn = true;
  // Answers No, runs one reminder check, and reports whether a message was shown.
  const auto asked = [&] {
    const std::size_t before = prompter_->shown().size();
    prompter_->answer(MsgAnswer::No);
    checkReminder(w.commands());
    return prompter_->shown().size() > before;
  };
  // Past ten minutes, but the design is unchanged, so nothing is asked.
  now = now.addSecs(11 * 60);
  EXPECT_FALSE(asked()) << "an unchanged design";
  w.editor().doc.ChartDirty = 1;
  EXPECT_TRUE(asked());
  // Nine minutes after the last question is too soon. One more minute makes ten, and it asks
  // again.
  now = now.addSecs(9 * 60);
  EXPECT_FALSE(asked());
  now = now.addSecs(60);
  EXPECT_TRUE(asked());
}

// Modal already keeps the main window from input; a disabled main window
// would grey out its child, the full view, too.
TEST_F(ChartCommandsTest, TheFullViewOpensReadyForClicks) {
  // Records whether the full-view dialog, named preview, is enabled when it is shown modally, then
  // shows it as usual.
  struct Recording : ScriptedPrompter {
    bool enabled = false;
    int showModal(QDialog& d) override {
      enabled = d.isEnabled() && d.objectName() == "preview";
      return ScriptedPrompter::showModal(d);
    }
  };
  Mainform& w = drawnWindow();
  auto recording = std::make_unique<Recording>();
  Recording* seen = recording.get();
  // setPrompter returns the prompter it replaces, which is put back at the end.
  auto previous = setPrompter(std::move(recording));
  w.dispatchTool("mnuFullView");
  EXPECT_TRUE(seen->enabled);
  setPrompter(std::move(previous));
}

TEST_F(ChartCommandsTest, TheReminderSwitchIsKeptInTheSettings) {
  Mainform& w = loadWindow();
  platform::Tool* remind = tool("popEdit", "btnRemind");
  const bool was = w.state().ReminderOn;
  w.dispatchTool("btnRemind");
  EXPECT_EQ(w.state().ReminderOn, !was);
  EXPECT_EQ(remind->checked(), !was);
  // The switch is stored under the AutoSave setting as "1" or "0".
  EXPECT_EQ(eng::setting("AutoSave"), was ? "0" : "1");
}

TEST_F(ChartCommandsTest, AChartOnTheCommandLineTakesTheNewSizeDialogsPlace) {
  {
    Mainform& w = drawnWindow();
    ASSERT_TRUE(SaveChart(w.commands(), appDir_ + "Start.chart"));
  }
  AppState state;
  state.StartChart = appDir_ + "Start.chart";
  const qsizetype shownBefore = prompter_->dialogs().count("frmNewSize");
  Mainform& w = loadWindow(state);
  // A start chart that loads skips the new-size dialog.
  EXPECT_EQ(prompter_->dialogs().count("frmNewSize"), shownBefore);
  EXPECT_EQ(w.editor().doc.CurrentFileName, appDir_ + "Start.chart");
  expectDrawnDesign(w);

  // A start chart that is missing is reported as invalid, and the new-size dialog then appears as
  // usual.
  state.StartChart = appDir_ + "Missing.chart";
  const qsizetype sizeDialogs = prompter_->dialogs().count("frmNewSize");
  loadWindow(state);
  EXPECT_EQ(prompter_->shown().back().text, "This is not a valid Weftanza Studio chart.");
  EXPECT_EQ(prompter_->dialogs().count("frmNewSize"), sizeDialogs + 1);
}

}  // namespace
}  // namespace wz::test
