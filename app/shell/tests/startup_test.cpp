/*
 * Tests start-up in four layers: the switch and chart-argument parsers as plain functions, the
 * entry checks run against an EntryEnvironment whose program starter only records names, the built
 * program run offscreen to its end with its messages scripted and logged, and the offer to install
 * the symbol font. AppTest's copyData decides which support files the test's appDir_ holds, and
 * its prompter records every message shown.
 */
#include "startup.h"

#include <QFile>
#include <QProcess>

#include "app_fixture.h"
#include "app_state.h"
#include "switches.h"
#include "symbol_font.h"

namespace wz::test {
namespace {

// The cases show that a switch is found inside any argument that begins with '-', in any case:
// "-x-NOUNDOy-BOGUS" sets NoUndo. "x-noundo" and "my-trace/rose.chart" set nothing because they do
// not begin with '-'. With both -ALTDLG2 and -altdlg1 given, AltDialog ends at 2.
TEST(Switches, AreFoundAnywhereInAnyCase) {
  struct Case {
    QStringList line;
    bool noUndo, trace, noLine;
    int altDialog;
  } cases[] = {
      {{}, false, false, false, 0},
      {{"-noline", "-trace"}, false, true, true, 0},
      {{"-ALTDLG2", "-altdlg1"}, false, false, false, 2},
      {{"-ALTDLG1"}, false, false, false, 1},
      {{"-x-NOUNDOy-BOGUS"}, true, false, false, 0},
      {{"my-trace/rose.chart", "x-noundo"}, false, false, false, 0},
  };
  for (const Case& c : cases) {
    AppState s;
    // AltDialog starts at 7 so that the empty command line shows readSwitches resets it to 0
    // rather than leaving it as it was.
    s.AltDialog = 7;
    readSwitches(c.line, s);
    EXPECT_EQ(s.NoUndo, c.noUndo) << c.line.join(' ').toStdString();
    EXPECT_EQ(s.TraceMode, c.trace) << c.line.join(' ').toStdString();
    EXPECT_EQ(s.NoCentreLines, c.noLine) << c.line.join(' ').toStdString();
    EXPECT_EQ(s.AltDialog, c.altDialog) << c.line.join(' ').toStdString();
  }
}

// A relative .chart argument is joined onto the given directory. An absolute one is kept, and the
// extension matches in any case. An argument that begins with '-' is skipped even if it ends in
// .chart, and with no chart at all the result is empty.
TEST(Switches, AChartArgumentIsMadeAbsoluteBeforeStartUpMovesAway) {
  EXPECT_EQ(chartArgument({"-trace", "my-trace/Rose.chart"}, "/home/u"),
            "/home/u/my-trace/Rose.chart");
  EXPECT_EQ(chartArgument({"/tmp/b.CHART"}, "/home/u"), "/tmp/b.CHART");
  EXPECT_EQ(chartArgument({"-x.chart", "notes.txt"}, "/home/u"), "");
}

// The boundary lies between 8 and 15 bits: 8 fails and both 15 and 24 pass.
TEST(DisplayCheck, NeedsMoreThanEightBitsPerPixel) {
  EXPECT_FALSE(displayDepthPasses(8));
  EXPECT_TRUE(displayDepthPasses(15));
  EXPECT_TRUE(displayDepthPasses(24));
}

class EntryTest : public AppTest {
 protected:
  // The starter only appends to started_, so a test can check which programs start-up asked for
  // without launching any of them.
  EntryEnvironment env() {
    EntryEnvironment e;
    e.appDir = appDir_;
    e.startProgram = [this](const QString& p) { started_ << p; };
    return e;
  }
  QStringList started_;
};

// No WZSTUDIO.TXT is copied, so the checks stop at once with one critical message.
TEST_F(EntryTest, WithoutTheMessageFileStartUpEnds) {
  AppState state;
  EXPECT_FALSE(entryChecks(env(), state));
  EXPECT_EQ(shownTexts(),
            QStringList{"Start up directory is incorrect.\nUnable to find support files"});
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::Critical);
}

TEST_F(EntryTest, A256ColourDisplayEndsStartUp) {
  copyData({"WZSTUDIO.TXT"});
  EntryEnvironment e = env();
  e.displayDepth = 8;
  AppState state;
  EXPECT_FALSE(entryChecks(e, state));
  EXPECT_EQ(shownTexts(), QStringList{"Your screen is not set up for Hi_Color!\n"
                                      "Go to DISPLAY in Control Panel..\n"
                                      "Set up Hi-Color in the Settings tab."});
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::Exclamation);
}

// A depth of 0 gives two messages, and CS1 is the first of them.
TEST_F(EntryTest, ABrokenDisplayShowsCS1First) {
  copyData({"WZSTUDIO.TXT"});
  EntryEnvironment e = env();
  e.displayDepth = 0;
  AppState state;
  EXPECT_FALSE(entryChecks(e, state));
  ASSERT_EQ(shownTexts().size(), 2);
  EXPECT_EQ(shownTexts()[0], "Error code CS1");
}

// With -trace each checkpoint is shown as a message before the splash program is launched from
// appDir_. A display of 144 dpi gives a DisplayScale of 1.5.
TEST_F(EntryTest, TracePointsAndTheSplashComeInOrder) {
  copyData({"WZSTUDIO.TXT"});
  EntryEnvironment e = env();
  e.arguments = {"-trace"};
  e.displayDpi = 144;
  AppState state;
  ASSERT_TRUE(entryChecks(e, state));
  EXPECT_EQ(shownTexts(), (QStringList{"Main", "Check Video", "Check Font", "Launch Splash"}));
  EXPECT_EQ(started_, QStringList{appDir_ + "wzsplash"});
  EXPECT_EQ(state.DisplayScale, 1.5f);
  EXPECT_EQ(state.AppDir, appDir_);
}

// The built program, copied without some of its files, run to its end.
class ProgramRun : public AppTest {
 protected:
  // Runs a copy of the built program that reads its answers from a file and writes each message
  // shown to shown.log as icon|title|text|buttons. The result is -1 when the program is still
  // running after 30 seconds, -2 when it crashes, and its exit code otherwise.
  int run(QStringList& log) {
    QFile::copy(WZSTUDIO_PATH, appDir_ + "wzstudio");
    QFile::setPermissions(appDir_ + "wzstudio",
                          QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    QFile answers(appDir_ + "answers");
    answers.open(QIODevice::WriteOnly);
    answers.write("No\n");  // to the font installer's offer, should it come
    answers.close();
    QProcess program;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("WZSTUDIO_SCRIPT", appDir_ + "answers");
    e.insert("WZSTUDIO_SCRIPT_LOG", appDir_ + "shown.log");
    program.setProcessEnvironment(e);
    program.start(appDir_ + "wzstudio", {});
    if (!program.waitForFinished(30000)) {
      program.kill();
      return -1;
    }
    QFile shown(appDir_ + "shown.log");
    if (shown.open(QIODevice::ReadOnly))
      log = QString::fromUtf8(shown.readAll()).split('\n', Qt::SkipEmptyParts);
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
  }
};

// Without libwze32.so the program ends with the main form's loading error, and that is the last
// message logged.
TEST_F(ProgramRun, AMissingEngineLibraryEndsStartUpWithItsMessage) {
  copyData({"libwzplatform.so", "WZSTUDIO.TXT", "PellinorSymbols.ttf"});
  QStringList log;
  EXPECT_GT(run(log), 0) << "ends by itself, not by a crash or a hang";
  ASSERT_FALSE(log.isEmpty());
  EXPECT_EQ(log.last(), "critical|Weftanza 'Studio'|Error in loading main form|Ok");
}

// 999 bytes of newlines are one byte short of the 1000 the message file needs, so start-up refuses
// it.
TEST_F(ProgramRun, AMessageFileUnder1000BytesEndsStartUp) {
  copyData({"libwzplatform.so", "libwze32.so", "PellinorSymbols.ttf"});
  writeFile("WZSTUDIO.TXT", QByteArray(999, '\n'));
  QStringList log;
  EXPECT_GT(run(log), 0);
  ASSERT_FALSE(log.isEmpty());
  EXPECT_EQ(log.last(), "none|File/s missing:|Can't open message file!|Ok");
}

// The first check already fails, so exactly one message is logged.
TEST_F(ProgramRun, NoMessageFileEndsStartUpAtOnce) {
  copyData({"libwzplatform.so", "libwze32.so"});
  QStringList log;
  EXPECT_GT(run(log), 0);
  ASSERT_EQ(log.size(), 1);
  EXPECT_TRUE(log[0].startsWith("critical|Weftanza 'Studio'|Start up directory is incorrect."));
}

class SymbolFontOffer : public AppTest {};

// Each call passes whether the font is installed, the program folder and a starter. An installed
// font asks nothing. A missing one asks Yes or No, and only Yes starts wzfont from the given
// folder. loadSymbolFont fails for a folder without the font.
TEST_F(SymbolFontOffer, AMissingFontOffersItsInstaller) {
  QStringList started;
  auto start = [&started](const QString& program) { started << program; };
  offerSymbolFontInstall(true, "/app/", start);
  EXPECT_TRUE(prompter_->shown().empty()) << "an installed font asks nothing";

  prompter_->answer(MsgAnswer::No);
  offerSymbolFontInstall(false, "/app/", start);
  ASSERT_EQ(prompter_->shown().size(), 1u);
  const ShownMessage& asked = prompter_->shown()[0];
  EXPECT_EQ(asked.text,
            "Pellinor Software font not installed.\nWould you like to try to install it now?");
  EXPECT_EQ(asked.title, "Problem:");
  EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
  EXPECT_TRUE(started.empty());

  prompter_->answer(MsgAnswer::Yes);
  offerSymbolFontInstall(false, "/app/", start);
  EXPECT_EQ(started, QStringList{"/app/wzfont"});
  EXPECT_FALSE(loadSymbolFont("/nowhere/"));
  EXPECT_TRUE(loadSymbolFont(builtAppDir()));
}

}  // namespace
}  // namespace wz::test
