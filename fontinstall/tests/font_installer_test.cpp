/*
 * Tests the symbol font installer in two ways. One runs the wzfont program as a child process,
 * with a temporary program folder and data folder; the other calls installSymbolFont directly.
 * runInstaller sets the child's environment so Qt runs offscreen, fonts go under the temporary
 * data folder, and message boxes are answered from a script file and logged. The test then reads
 * that log to see what was shown. The last test writes an older font first, so it can check that a
 * failed copy leaves that font unchanged.
 */
#include "font_installer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "file_size_limit.h"

namespace wz {
namespace {

// Runs a copy of wzfont from `appDir` with its message box scripted.
QString runInstaller(const QTemporaryDir& appDir, const QString& dataHome, int& exitCode) {
  const QString log = appDir.filePath("shown.log");
  // Opening the file for writing creates it empty, so the scripted run has an answers file to
  // read.
  QFile(appDir.filePath("answers")).open(QIODevice::WriteOnly);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", dataHome);
  env.insert("WZSTUDIO_SCRIPT", appDir.filePath("answers"));
  env.insert("WZSTUDIO_SCRIPT_LOG", log);
  QProcess installer;
  installer.setProcessEnvironment(env);
  installer.start(appDir.filePath("wzfont"), {});
  // Waits up to 60 seconds; the exit code and log are read only after that.
  installer.waitForFinished(60000);
  exitCode = installer.exitCode();
  QFile shown(log);
  shown.open(QIODevice::ReadOnly);
  // The log text is what the tests search for "font is installed" or a "critical|" prefix.
  return QString::fromUtf8(shown.readAll());
}

TEST(FontInstaller, CopiesTheFontIntoTheUsersFontFolderAndSaysSo) {
  QTemporaryDir app, data;
  ASSERT_TRUE(QFile::copy(WZFONT_PATH, app.filePath("wzfont")));
  ASSERT_TRUE(QFile::copy(SYMBOL_FONT_PATH, app.filePath("PellinorSymbols.ttf")));
  int code = -1;
  const QString shown = runInstaller(app, data.path(), code);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(shown.contains("font is installed")) << shown.toStdString();
  EXPECT_TRUE(QFile::exists(data.filePath("fonts/PellinorSymbols.ttf")));
}

TEST(FontInstaller, AMissingFontFileIsReportedAndNothingIsCopied) {
  QTemporaryDir app, data;
  ASSERT_TRUE(QFile::copy(WZFONT_PATH, app.filePath("wzfont")));
  int code = 0;
  const QString shown = runInstaller(app, data.path(), code);
  EXPECT_NE(code, 0);
  // The missing-font failure is shown with the critical icon, so the log's first entry starts with
  // that tag.
  EXPECT_TRUE(shown.startsWith("critical|")) << shown.toStdString();
  EXPECT_FALSE(QFile::exists(data.filePath("fonts/PellinorSymbols.ttf")));
}

TEST(FontInstaller, AFontFolderThatCannotBeMadeFails) {
  QTemporaryDir app, data;
  // A plain file named fonts stands where the font folder must go, so mkpath cannot make the
  // folder.
  QFile blocker(data.filePath("fonts"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QFile::copy(SYMBOL_FONT_PATH, app.filePath("PellinorSymbols.ttf"));
  const InstallResult r = installSymbolFont(app.path() + '/', data.filePath("fonts"));
  EXPECT_FALSE(r.ok);
}

// A full disk: the font installed before stays as it was.
TEST(FontInstaller, ACopyThatCannotBeWrittenKeepsTheInstalledFont) {
  QTemporaryDir app, data;
  ASSERT_TRUE(QFile::copy(SYMBOL_FONT_PATH, app.filePath("PellinorSymbols.ttf")));
  const QString fonts = data.filePath("fonts");
  ASSERT_TRUE(QDir().mkpath(fonts));
  QFile installed(fonts + "/PellinorSymbols.ttf");
  ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
  installed.write("the font installed before");
  installed.close();
  InstallResult r;
  {
    // The limit lasts only for this block, so the reads and listing below it are not limited.
    const test::FileSizeLimit full(64);
    r = installSymbolFont(app.path() + '/', fonts);
  }
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
  EXPECT_EQ(installed.readAll(), "the font installed before");
  // The folder must hold only the old font: no copy of the new font may be left beside it.
  EXPECT_EQ(QDir(fonts).entryList(QDir::Files), QStringList{"PellinorSymbols.ttf"});
}

}  // namespace
}  // namespace wz
