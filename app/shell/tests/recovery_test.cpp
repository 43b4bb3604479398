// Work survives a crash: the recovery copy kept while the design has unsaved
// changes, the offer at the next start, SIGTERM and the session's end; and
// the built program killed and started again.
#include <signal.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "chart_commands.h"
#include "chart_file.h"
#include "design_engine.h"
#include "message_file.h"
#include "recent_files.h"
#include "recovery_offer.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

// One run name serves both RECOVERY/R<name> and BOOKMARKS/<name>, which ties the fake orphan copy
// and its bookmarks to the same crashed run.
const QString CrashedCopy = QStringLiteral("999-20260101T000000");

// Gives an empty array when the file cannot be opened, so a comparison against a missing copy
// fails as a mismatch.
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RecoveryTest : public ShellTest {
 protected:
  // Cells of two kinds, threads, a line, a knot and comments, changed.
  static void drawDesign(Mainform& w) {
    editor::Document& doc = w.editor().doc;
    eng::setBounds(60, 40);
    eng::setFull(3, 4, 2);
    eng::setColor1(10, 20, 1);
    eng::setColor2(10, 20, 3);
    eng::setDirection(10, 20, 1);
    doc.DesignBackStitches.Add("", 1, 1, 5, 5, 2);
    doc.DesignFrenchKnots.Add("", 2.5f, 3, 1, -1);
    doc.ChartComments = "Roses for Ann";
    doc.HolesPerInch = 18;
    // ChartDirty is set last; it marks the design as having unsaved changes, and the tests here
    // expect a copy only while it is set.
    doc.ChartDirty = 1;
  }
  // The drawn design as a chart file's bytes, written by the program.
  QByteArray drawnChart() {
    Mainform& w = loadWindow();
    drawDesign(w);
    const QString path = appDir_ + "drawn.CHART";
    EXPECT_TRUE(SaveChart(w.commands(), path));
    // The window is dropped after the save so that each test goes on to load a window of its own;
    // the file is then removed and only its bytes are kept.
    window_.reset();
    const QByteArray bytes = contents(path);
    QFile::remove(path);
    return bytes;
  }
  // What a run that crashed leaves in `dataFolder`: its copy and .info.
  static QString leaveCrashedCopy(const QString& dataFolder, const QByteArray& chart,
                                  const QString& path) {
    const QString base = dataFolder + "RECOVERY/R" + CrashedCopy;
    QDir().mkpath(dataFolder + "RECOVERY");
    // A crashed run leaves a pair: the chart copy and an .info file with the same base name.
    QFile c(base + ".CHART"), i(base + ".info");
    c.open(QIODevice::WriteOnly);
    c.write(chart);
    i.open(QIODevice::WriteOnly);
    // The info carries the original path, a caption and the time of change. The 09:30 on
    // 2026-01-01 here is what question() and damagedRecoveryReport() expect as 2026-01-01 09:30.
    i.write(encodeRecoveryInfo(
        {path, "Weftanza Studio - x", QDateTime(QDate(2026, 1, 1), QTime(9, 30))}));
    return base + ".CHART";
  }
  QStringList copies(const QString& dataFolder) const {
    // Only the R*.CHART files are counted, so .info files and the damaged subfolder do not affect
    // the counts.
    return QDir(dataFolder + "RECOVERY").entryList({"R*.CHART"}, QDir::Files);
  }
  QString question(const QString& name) const {
    return recoveryQuestion(name, QStringLiteral("2026-01-01 09:30"));
  }
};

TEST_F(RecoveryTest, ACopyIsWrittenWithinTheIntervalAndAtMostOnceAnInterval) {
  Mainform& w = loadWindow();
  const QString caption = w.windowTitle();
  const QStringList recent = w.recentFiles().paths();
  drawDesign(w);
  // A keeper with a 60 s interval. The test checks that no copy exists at 58 s but one does by
  // 58.95 s after the first tick, and that writing it leaves the dirty flag, the title and the
  // recent list alone.
  RecoveryKeeper keeper(w.commands(), w.recoveryStore(), 60);
  const QDateTime t0(QDate(2026, 3, 1), QTime(10, 0));
  const QString copy = w.recoveryStore().chartPath();
  // This first tick is the one that sees the change, so t0 is what the info records as the time of
  // change.
  keeper.tick(t0);
  keeper.tick(t0.addSecs(58));
  EXPECT_FALSE(QFile::exists(copy)) << "not before the interval";
  keeper.tick(t0.addMSecs(58'950));
  ASSERT_TRUE(QFile::exists(copy)) << "within 60 s of the change, though the look came early";
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
  EXPECT_EQ(w.windowTitle(), caption);
  EXPECT_EQ(w.recentFiles().paths(), recent);
  EXPECT_EQ(readChartFile(copy).problem, ChartProblem::None);
  const std::optional<RecoveryInfo> info = w.recoveryStore().readInfo();
  ASSERT_TRUE(info);
  // An unnamed design is recorded with an empty path.
  EXPECT_EQ(info->path, "") << "unnamed";
  EXPECT_EQ(info->caption, caption);
  EXPECT_EQ(info->changed, t0);
  // With the copy deleted, a tick at 118 s writes nothing and one at 119 s writes again, still
  // dated t0 because the design has not changed since.
  QFile::remove(copy);
  keeper.tick(t0.addSecs(118));
  EXPECT_FALSE(QFile::exists(copy)) << "at most once a minute";
  keeper.tick(t0.addSecs(119));
  EXPECT_TRUE(QFile::exists(copy));
  EXPECT_EQ(w.recoveryStore().readInfo()->changed, t0) << "nothing changed since";
}

TEST_F(RecoveryTest, ASavedDiscardedOrClosedDesignLeavesNoCopy) {
  // Three ways a design stops having unsaved changes; each must leave neither the copy nor its
  // .info behind.
  const struct {
    const char* how;
    std::function<void(Mainform&, RecoveryKeeper&)> end;
  } cases[] = {
      {"saved",
       [this](Mainform& w, RecoveryKeeper& k) {
         ASSERT_TRUE(SaveDesign(w.commands(), true, appDir_ + "saved.CHART"));
         k.tick(QDateTime::currentDateTime());
       }},
      {"discarded",
       [](Mainform& w, RecoveryKeeper& k) {
         w.editor().doc.ChartDirty = 0;  // as New or Open after the answer No
         k.tick(QDateTime::currentDateTime());
       }},
      {"closed",
       [this](Mainform& w, RecoveryKeeper&) {
         // No to the save question lets the close event be accepted without saving.
         prompter_->answer(MsgAnswer::No);
         QCloseEvent close;
         QApplication::sendEvent(&w, &close);
         ASSERT_TRUE(close.isAccepted());
       }},
  };
  for (const auto& c : cases) {
    Mainform& w = loadWindow();
    drawDesign(w);
    // A 1 s interval, with writeNow() forcing a copy first, so that each case starts with a copy
    // that it must then remove.
    RecoveryKeeper keeper(w.commands(), w.recoveryStore(), 1);
    w.recovery().writeNow();
    ASSERT_TRUE(w.recoveryStore().hasCopy()) << c.how;
    c.end(w, keeper);
    EXPECT_FALSE(w.recoveryStore().hasCopy()) << c.how;
    EXPECT_FALSE(QFile::exists(w.recoveryStore().infoPath())) << c.how;
    window_.reset();
  }
}

// Answers Yes, noting whether the crashed run's bookmarks were still there
// when the question came.
class BookmarkWitness : public ScriptedPrompter {
 public:
  explicit BookmarkWitness(QString folder) : m_folder(std::move(folder)) {}
  // Records every text and, at the moment the question is shown, whether the crashed run's
  // bookmark still exists; the base call keeps the fixture's own record, and the answer is always
  // Yes.
  MsgAnswer message(const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons) override {
    texts << text;
    bookmarksThere = QFile::exists(m_folder + "/BMK09_30.CHART");
    ScriptedPrompter::message(text, title, icon, buttons);
    return MsgAnswer::Yes;
  }
  QStringList texts;
  bool bookmarksThere = false;

 private:
  QString m_folder;
};

TEST_F(RecoveryTest, TheNextStartOffersTheCopyAndYesBringsItBackChanged) {
  const QByteArray chart = drawnChart();
  const QString named = appDir_ + "Roses.CHART";
  leaveCrashedCopy(appDir_, chart, named);
  const QString bookmarks = appDir_ + "BOOKMARKS/" + CrashedCopy;
  writeFile("BOOKMARKS/" + CrashedCopy + "/BMK09_30.CHART", chart);
  // The reference is taken before ownership moves to setPrompter(), and the fixture's prompter is
  // kept so it can be put back at the end.
  auto witness = std::make_unique<BookmarkWitness>(bookmarks);
  BookmarkWitness& seen = *witness;
  std::unique_ptr<Prompter> fixture = setPrompter(std::move(witness));
  Mainform& w = loadWindow();
  // Yes brings the design back dirty and under its old name, shown in the title but not added to
  // the recent list. The crashed run's bookmarks are there while the question is asked and gone
  // after it.
  EXPECT_EQ(seen.texts.value(0), question(named));
  EXPECT_TRUE(seen.bookmarksThere) << "kept until the question is answered";
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
  EXPECT_EQ(w.editor().doc.CurrentFileName, named);
  EXPECT_TRUE(w.windowTitle().endsWith("Roses.CHART"));
  EXPECT_FALSE(w.recentFiles().paths().contains(named));
  EXPECT_FALSE(QDir(bookmarks).exists()) << "gone after the answer";
  // A new copy of the recovered design keeps the crashed run's time of change rather than the
  // current time.
  w.recovery().writeNow();
  EXPECT_EQ(w.recoveryStore().readInfo()->changed, QDateTime(QDate(2026, 1, 1), QTime(9, 30)))
      << "the copy keeps the time of its change";
  ASSERT_TRUE(SaveChart(w.commands(), appDir_ + "back.CHART"));
  // Saving the recovered design gives the drawn chart's bytes exactly.
  EXPECT_EQ(contents(appDir_ + "back.CHART"), chart) << "cells, threads, marks, comments";
  window_.reset();
  setPrompter(std::move(fixture));
}

TEST_F(RecoveryTest, NoDeletesTheCopyAndCancelKeepsItForTheNextStart) {
  const QByteArray chart = drawnChart();
  leaveCrashedCopy(appDir_, chart, "");
  // Cancel leaves the design empty and keeps the copy, so the next start offers it again; No then
  // deletes it, and a third start asks nothing, so the count of texts stays at 2.
  prompter_->answer(MsgAnswer::Cancel);
  loadWindow();
  EXPECT_EQ(shownTexts().value(0), question("unnamed"));
  EXPECT_EQ(window_->editor().doc.ChartDirty, 0);
  window_.reset();
  EXPECT_EQ(copies(appDir_), QStringList{"R" + CrashedCopy + ".CHART"});
  prompter_->answer(MsgAnswer::No);
  loadWindow();
  EXPECT_EQ(shownTexts().value(1), question("unnamed")) << "offered again";
  EXPECT_EQ(window_->editor().doc.ChartDirty, 0);
  EXPECT_TRUE(copies(appDir_).isEmpty());
  window_.reset();
  loadWindow();
  EXPECT_EQ(shownTexts().size(), 2) << "nothing more is asked";
}

TEST_F(RecoveryTest, ADamagedCopyIsKeptAsideAndNeverOfferedAgain) {
  QByteArray chart = drawnChart();
  // Cutting 100 bytes off makes the copy unreadable. A report replaces the question, the copy is
  // moved under RECOVERY/damaged/ with its bytes intact, and a second start shows nothing more.
  chart.chop(100);
  leaveCrashedCopy(appDir_, chart, appDir_ + "Roses.CHART");
  loadWindow();
  const QString kept = appDir_ + "RECOVERY/damaged/R" + CrashedCopy + ".CHART";
  EXPECT_EQ(shownTexts(), QStringList{damagedRecoveryReport("2026-01-01 09:30", kept)});
  EXPECT_EQ(contents(kept), chart);
  EXPECT_EQ(window_->editor().doc.ChartDirty, 0);
  window_.reset();
  loadWindow();
  EXPECT_EQ(shownTexts().size(), 1);
  EXPECT_TRUE(QFile::exists(kept));
}

// When the folder for damaged copies cannot be made (a full disk cannot
// make one), the copy goes back under its run's name rather than being
// lost, and a later start sets it aside.
TEST_F(RecoveryTest, ADamagedCopyThatCannotBeSetAsideStaysWhereItWas) {
  QByteArray chart = drawnChart();
  chart.chop(100);
  const QString copy = leaveCrashedCopy(appDir_, chart, appDir_ + "Roses.CHART");
  // A plain file named damaged stops that folder from being made, so the report names the copy
  // where it already was. A keeper tick and the window's end must not overwrite it, and once the
  // blocker is gone the next start moves it aside.
  writeFile("RECOVERY/damaged", "");
  loadWindow();
  EXPECT_EQ(shownTexts(), QStringList{damagedRecoveryReport("2026-01-01 09:30", copy)});
  window_->recovery().tick(QDateTime::currentDateTime());
  window_.reset();
  EXPECT_EQ(contents(copy), chart);
  QFile::remove(appDir_ + "RECOVERY/damaged");
  loadWindow();
  EXPECT_EQ(contents(appDir_ + "RECOVERY/damaged/R" + CrashedCopy + ".CHART"), chart);
  EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(RecoveryTest, TheSessionsEndWritesTheCopyAndAsksOnlyWhenAllowed) {
  Mainform& w = loadWindow();
  drawDesign(w);
  // With no interaction allowed, the session's end writes the copy and asks nothing.
  EXPECT_TRUE(w.commitSessionData(false));
  EXPECT_TRUE(w.recoveryStore().hasCopy());
  EXPECT_TRUE(shownTexts().isEmpty());
  // When interaction is allowed, the save question (messages 49 and 50) is shown; Cancel refuses
  // the logout and the copy stays.
  prompter_->answer(MsgAnswer::Cancel);
  EXPECT_FALSE(w.commitSessionData(true)) << "the user cancelled the logout";
  EXPECT_EQ(shownTexts(), QStringList{messages().joined({49, 50})});
  EXPECT_TRUE(w.recoveryStore().hasCopy());
  // No lets the design go: its copy goes before the session can end, and
  // the quit that follows keeps none of that design; of one changed since,
  // it does.
  prompter_->answer(MsgAnswer::No);
  EXPECT_TRUE(w.commitSessionData(true));
  EXPECT_FALSE(w.recoveryStore().hasCopy());
  w.recovery().writeNow();
  EXPECT_FALSE(w.recoveryStore().hasCopy()) << "the design the user let go";
  eng::setFull(5, 6, 2);
  w.recovery().writeNow();
  EXPECT_TRUE(w.recoveryStore().hasCopy()) << "changed since";
}

// The built program in a folder of its own (its data folder), with the
// interval and a script of answers. Runs side by side in one folder have
// names of their own for their scripts and logs.
class ProgramRun {
 public:
  // The optional name is appended to the script and log file names, so two runs in one folder keep
  // them apart.
  explicit ProgramRun(const QString& folder, const QString& name = QString())
      : m_folder(folder), m_name(name) {}
  // The script holds one answer per line in UTF-8. The old log is removed so shown() sees only
  // this run. Offscreen display, script, log and interval reach the program through its
  // environment, and all home folders point to folder/home so that no settings from outside are
  // read.
  void start(const QStringList& script, int intervalSeconds) {
    const QString scriptFile = m_folder + "script" + m_name + ".txt";
    QFile f(scriptFile);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write((script.join('\n') + '\n').toUtf8());
    f.close();
    QFile::remove(log());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("WZSTUDIO_SCRIPT", scriptFile);
    env.insert("WZSTUDIO_SCRIPT_LOG", log());
    env.insert("WZSTUDIO_RECOVERY_SECONDS", QString::number(intervalSeconds));
    for (const char* home : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
      env.insert(home, m_folder + "home");
    m_process.setProcessEnvironment(env);
    m_process.start(m_folder + "wzstudio", {});
    ASSERT_TRUE(m_process.waitForStarted());
    m_pid = m_process.processId();
  }
  QString log() const { return m_folder + "shown" + m_name + ".log"; }
  QString shown() const { return QString::fromUtf8(contents(log())); }
  // Waits (at most `seconds`) until `done` holds.
  static bool waitFor(const std::function<bool()>& done, int seconds) {
    // Polls every 100 ms, at most seconds × 10 times, then checks done() once more so that a
    // success during the last sleep still counts.
    for (int i = 0; i < seconds * 10 && !done(); ++i) QThread::msleep(100);
    return done();
  }
  // Sends the signal to the pid taken in start(), so it must follow a successful start().
  void signal(int number) { ::kill(static_cast<pid_t>(m_pid), number); }
  QProcess& process() { return m_process; }
  // The prefix of this run's own recovery copy, R followed by its pid and a dash, matched with
  // *.CHART.
  QString ownCopy() const { return QStringLiteral("R%1-").arg(m_pid); }

 private:
  QString m_folder, m_name;
  QProcess m_process;
  qint64 m_pid = 0;
};

// A program folder of links to the built one's files, the program itself
// hard-linked (or copied) so that its folder is this one, and the symbol
// font installed in its home, so that start-up asks nothing else.
QString programFolder(const QTemporaryDir& dir) {
  const QString built = QFileInfo(WZSTUDIO_PATH).absolutePath() + '/';
  const QString folder = dir.path() + '/';
  // What the program writes stays in the test's folder.
  const QStringList written{"RECOVERY", "BOOKMARKS", "CHARTS", "MOTIFS", "PICTURES", "STUDIO.LYT"};
  // Everything the program writes, and any REDO file, is left out of the links so that the run
  // writes its own inside the test folder. The program is hard-linked, or copied where linking
  // fails, so that its folder is the test folder.
  for (const QString& name :
       QDir(built).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (name == "wzstudio") {
      if (::link(QFile::encodeName(built + name), QFile::encodeName(folder + name)) != 0)
        QFile::copy(built + name, folder + name);
    } else if (!written.contains(name) && !name.startsWith("REDO")) {
      QFile::link(built + name, folder + name);
    }
  }
  QDir().mkpath(folder + "home/fonts");
  // The symbol font goes into the run's own home, so start-up asks nothing about it.
  QFile::copy(built + "PellinorSymbols.ttf", folder + "home/fonts/PellinorSymbols.ttf");
  return folder;
}

QDateTime modified(const QString& path) { return QFileInfo(path).lastModified(); }

TEST_F(RecoveryTest, TheProgramKilledOrEndedGivesItsWorkBackAtTheNextStart) {
  const QByteArray chart = drawnChart();
  QTemporaryDir dir(QFileInfo(WZSTUDIO_PATH).absolutePath() + "/../recovery-run-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  const QString folder = programFolder(dir);
  const QString crashed = leaveCrashedCopy(folder, chart, "/charts/Roses.CHART");
  // The orphan is dated 2020, so a copy written by a run shows up as a newer modification time.
  const QDateTime old(QDate(2020, 1, 1), QTime(0, 0));
  QFile file(crashed);
  file.open(QIODevice::ReadWrite);
  file.setFileTime(old, QFileDevice::FileModificationTime);
  file.close();
  const QString offered = recoveryQuestion("/charts/Roses.CHART", "2026-01-01 09:30");
  const auto own = [&](ProgramRun& run) {
    // Finds the copy named after this run's pid, or gives an empty string if there is none.
    const QStringList found =
        QDir(folder + "RECOVERY").entryList({run.ownCopy() + "*.CHART"}, QDir::Files);
    return found.isEmpty() ? QString() : folder + "RECOVERY/" + found.first();
  };

  // Recovered, changed: the copy is written again within the second, then
  // the program is killed.
  ProgramRun first(folder);
  // Interval 1 s and the answer Yes. After the question appears, the test waits up to 20 s for a
  // rewrite, then kills the run. The copy left is the run's own, newer than 2020, with the chart's
  // bytes, and it is the only one, since the orphan was taken over.
  first.start({"Yes"}, 1);
  ASSERT_TRUE(ProgramRun::waitFor([&] { return first.shown().contains(offered); }, 60))
      << first.shown().toStdString();
  QThread::msleep(2000);
  ProgramRun::waitFor([&] { return modified(own(first)) > old; }, 20);
  first.signal(SIGKILL);
  first.process().waitForFinished();
  const QString killedCopy = own(first);
  ASSERT_FALSE(killedCopy.isEmpty());
  EXPECT_GT(modified(killedCopy), old) << "written by the recovered run";
  EXPECT_EQ(contents(killedCopy), chart);
  EXPECT_EQ(copies(folder).size(), 1);
  // Dated back to 2020 again so that a write by the next run can be told apart.
  QFile again(killedCopy);
  again.open(QIODevice::ReadWrite);
  again.setFileTime(old, QFileDevice::FileModificationTime);
  again.close();

  // Offered again; SIGTERM, long before the interval, writes it and quits.
  ProgramRun second(folder);
  // With a 600 s interval only SIGTERM can cause the write; the run must exit normally without the
  // save question.
  second.start({"Yes"}, 600);
  ASSERT_TRUE(ProgramRun::waitFor([&] { return second.shown().contains(offered); }, 60));
  QThread::msleep(3000);
  second.signal(SIGTERM);
  ASSERT_TRUE(second.process().waitForFinished(30000));
  EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
  // The log writes newlines as \n, so the joined message is escaped the same way before searching.
  EXPECT_FALSE(second.shown().contains(messages().joined({49, 50}).replace('\n', "\\n")))
      << "no save question: " << second.shown().toStdString();
  const QString termCopy = own(second);
  ASSERT_FALSE(termCopy.isEmpty());
  EXPECT_GT(modified(termCopy), old);
  EXPECT_EQ(contents(termCopy), chart) << "cells, threads, marks and comments exactly";
  EXPECT_EQ(copies(folder).size(), 1);

  // No deletes it.
  ProgramRun third(folder);
  // No deletes the offered copy; the SIGTERM that follows writes nothing, since the design was
  // never changed.
  third.start({"No"}, 600);
  ASSERT_TRUE(ProgramRun::waitFor([&] { return third.shown().contains(offered); }, 60));
  ASSERT_TRUE(ProgramRun::waitFor([&] { return copies(folder).isEmpty(); }, 30));
  QThread::msleep(2000);
  third.signal(SIGTERM);
  ASSERT_TRUE(third.process().waitForFinished(30000));
  EXPECT_TRUE(copies(folder).isEmpty()) << "an unchanged design leaves no copy";
}

// Two copies started at once: one claims the orphan and asks, the other
// finds it gone and starts as usual.
TEST_F(RecoveryTest, TwoCopiesStartedTogetherOfferTheOrphanOnce) {
  const QByteArray chart = drawnChart();
  QTemporaryDir dir(QFileInfo(WZSTUDIO_PATH).absolutePath() + "/../recovery-run-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  const QString folder = programFolder(dir);
  leaveCrashedCopy(folder, chart, "/charts/Roses.CHART");
  const QString offered = recoveryQuestion("/charts/Roses.CHART", "2026-01-01 09:30");
  // Distinct names keep the two runs' scripts and logs apart.
  ProgramRun a(folder, "a"), b(folder, "b");
  a.start({"Yes"}, 600);
  b.start({"Yes"}, 600);
  const auto started = [&](ProgramRun& run) {
    // A run counts as started once its log shows either the question or the new-size dialog.
    return run.shown().contains(offered) || run.shown().contains("dialog|frmNewSize");
  };
  ASSERT_TRUE(ProgramRun::waitFor([&] { return started(a) && started(b); }, 60))
      << a.shown().toStdString() << b.shown().toStdString();
  // Across both logs the question appears exactly once.
  EXPECT_EQ(a.shown().count(offered) + b.shown().count(offered), 1)
      << a.shown().toStdString() << b.shown().toStdString();
  for (ProgramRun* run : {&a, &b}) {
    run->signal(SIGTERM);
    EXPECT_TRUE(run->process().waitForFinished(30000));
  }
  // After both runs end, one copy remains: the one belonging to the run that recovered the design.
  EXPECT_EQ(copies(folder).size(), 1) << "the recovered design's copy";
}

}  // namespace
}  // namespace wz::test
