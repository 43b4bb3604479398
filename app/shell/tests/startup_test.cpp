#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include "engine.h"
#include "engine_values.h"
#include "main_window.h"
#include "scripted_prompter.h"
#include "symbol_font.h"

namespace wz {
namespace {

// Runs a copy of the program from `dir` with scripted message boxes; returns
// the exit code and fills `log` with the messages it showed.
int runProgramCopy(const QString& dir, QStringList& log) {
  const QString script = dir + "/answers", logFile = dir + "/shown.log";
  QFile answers(script);
  answers.open(QIODevice::WriteOnly);
  answers.write("No\n");  // to the font installer's offer, should it come
  answers.close();
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("WZSTUDIO_SCRIPT", script);
  env.insert("WZSTUDIO_SCRIPT_LOG", logFile);
  program.setProcessEnvironment(env);
  program.start(dir + "/wzstudio", {});
  if (!program.waitForFinished(30000)) {
    program.kill();
    return -1;
  }
  QFile shown(logFile);
  if (shown.open(QIODevice::ReadOnly)) log = QString::fromUtf8(shown.readAll()).split('\n', Qt::SkipEmptyParts);
  return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
}

TEST(Startup, AMissingEngineLibraryEndsStartUpWithItsMessage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QFile::copy(WZSTUDIO_PATH, dir.filePath("wzstudio")));
  ASSERT_TRUE(QFile::copy(WZPLATFORM_PATH, dir.filePath("libwzplatform.so")));
  QStringList log;
  const int code = runProgramCopy(dir.path(), log);
  EXPECT_NE(code, 0);
  EXPECT_GT(code, 0) << "ends by itself, not by a crash or a hang";
  ASSERT_FALSE(log.isEmpty());
  EXPECT_EQ(log.last(), "critical|Weftanza 'Studio'|Error in loading main form|Ok");
}

TEST(Startup, WindowLoadStartsTheEngineOnAnEmpty200By200Design) {
  eng::bindEngineLibrary(WZE32_PATH);
  eng::SetFull(eng::v16(3), eng::v16(3), eng::v16(1));
  Mainform window(QStringLiteral("/nowhere/"));
  window.load();
  EXPECT_EQ(eng::GetMaxPal(), 50);
  EXPECT_EQ(eng::GetBoundsX(), 200);
  EXPECT_EQ(eng::GetBoundsY(), 200);
  EXPECT_EQ(eng::GetUsed(eng::v16(3), eng::v16(3)), 0);
}

class ScriptedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto scripted = std::make_unique<ScriptedPrompter>();
    m_prompter = scripted.get();
    m_previous = setPrompter(std::move(scripted));
  }
  void TearDown() override { setPrompter(std::move(m_previous)); }
  ScriptedPrompter* m_prompter = nullptr;

 private:
  std::unique_ptr<Prompter> m_previous;
};

TEST_F(ScriptedTest, AMissingSymbolFontOffersItsInstaller) {
  QStringList started;
  auto start = [&started](const QString& program) { started << program; };
  offerSymbolFontInstall(true, "/app/", start);
  EXPECT_TRUE(m_prompter->shown().empty()) << "an installed font asks nothing";

  m_prompter->answer(MsgAnswer::No);
  offerSymbolFontInstall(false, "/app/", start);
  ASSERT_EQ(m_prompter->shown().size(), 1u);
  const ShownMessage& asked = m_prompter->shown()[0];
  EXPECT_EQ(asked.text,
            "Pellinor Software font not installed.\nWould you like to try to install it now?");
  EXPECT_EQ(asked.title, "Problem:");
  EXPECT_EQ(asked.icon, MsgIcon::Question);
  EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
  EXPECT_TRUE(started.empty());

  m_prompter->answer(MsgAnswer::Yes);
  offerSymbolFontInstall(false, "/app/", start);
  EXPECT_EQ(started, QStringList{"/app/wzfont"});
}

TEST(SymbolFont, LoadsFromTheProgramsFolder) {
  EXPECT_FALSE(loadSymbolFont("/nowhere/"));
  ASSERT_TRUE(loadSymbolFont(QString(WZSTUDIO_PATH).section('/', 0, -2) + '/'));
  EXPECT_TRUE(QFontDatabase::families().contains("Pellinor Software"));
}

}  // namespace
}  // namespace wz

int main(int argc, char** argv) {
  // Tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
