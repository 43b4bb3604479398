#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "engine.h"
#include "engine_values.h"
#include "main_window.h"

namespace wz {
namespace {

// Runs a copy of the program from `dir` with scripted message boxes; returns
// the exit code and fills `log` with the messages it showed.
int runProgramCopy(const QString& dir, QStringList& log) {
  const QString script = dir + "/answers", logFile = dir + "/shown.log";
  QFile(script).open(QIODevice::WriteOnly);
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
  ASSERT_EQ(log.size(), 1);
  EXPECT_EQ(log[0], "critical|Weftanza 'Studio'|Error in loading main form|Ok");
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

}  // namespace
}  // namespace wz

int main(int argc, char** argv) {
  // Tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
