/*
 * Tests the about box: its title, version and texts, closing by OK and Escape, and how System Info
 * picks a program to start. Each test points PATH at a bin folder under the app folder and clears
 * the configured program. Fake programs are small executable shell scripts written there or
 * elsewhere. pressSysInfo() swaps the box's starter for a recorder, so nothing really runs, and
 * checks that the box stays open. Tests then compare the paths asked for and the messages the
 * prompter showed.
 */
#include "about_box.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app_fixture.h"
#include "engine_text.h"
#include "settings_names.h"

namespace wz::test {
namespace {

class AboutBoxTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The old PATH is kept for TearDown; otherwise later tests would run with only the bin folder.
    path_ = qgetenv("PATH");
    QDir().mkpath(binDir());
    qputenv("PATH", binDir().toLocal8Bit());
    // An empty setting means no configured program, so the known-program search applies unless a
    // test sets one.
    eng::setPathSetting(settings::SystemInfoProgram, "");
  }
  void TearDown() override {
    qputenv("PATH", path_);
    // Cleared again so a program set by one test does not leak into the next.
    eng::setPathSetting(settings::SystemInfoProgram, "");
    AppTest::TearDown();
  }
  QString binDir() const { return appDir_ + "bin"; }
  // An executable file in the folder that is PATH, or elsewhere.
  QString program(const QString& name, const QString& folder = {}) {
    const QString path = (folder.isEmpty() ? binDir() : folder) + '/' + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n");
    // The owner-execute bit lets a lookup that wants an executable file accept it.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  // Shows the box, clicks "System Info..." with `starts` as the start's
  // outcome; the programs asked to start.
  QStringList pressSysInfo(bool starts = true) {
    AboutBox box;
    QStringList started;
    // The recorder returns `starts`, so false stands for a start that fails.
    box.setStarter([&](const QString& p) {
      started << p;
      return starts;
    });
    QSignalSpy finished(&box, &QDialog::finished);
    box.show();
    box.cmdSysInfo->click();
    EXPECT_TRUE(box.isVisible()) << "the box stays open";
    // No finished signal means System Info did not close the dialog.
    EXPECT_EQ(finished.count(), 0);
    return started;
  }
  QByteArray path_;
};

const QString UnavailableText = "System Information Is Unavailable At This Time";

TEST_F(AboutBoxTest, ShowsTitleVersionLicenceAndCredits) {
  AboutBox box;
  box.show();
  EXPECT_EQ(box.objectName(), "frmAbout");
  EXPECT_EQ(box.windowTitle(), "About Weftanza Studio");
  EXPECT_EQ(box.lblTitle->text(), "Weftanza Studio");
  QStringList version = QString(WZ_PROJECT_VERSION).split('.');
  while (version.size() < 3) version << "0";
  EXPECT_EQ(box.lblVersion->text(), "Version " + version.mid(0, 3).join('.'));
  EXPECT_EQ(box.cmdOK->text(), "OK");
  EXPECT_TRUE(box.cmdOK->isDefault());
  EXPECT_EQ(box.cmdSysInfo->text(), "&System Info...");
  EXPECT_TRUE(box.lblLicence->text().contains("GPL-3.0-or-later"));
  EXPECT_TRUE(box.lblCredits->isVisible());
  EXPECT_TRUE(box.lblCredits->text().contains(
      "craft-color-codes by MakeBead (https://makebead.com), licensed under CC-BY-4.0"));
  for (const char* credit : {"Stephen Allewell", "Martin Faulks", "Katie McLaughlin"})
    EXPECT_TRUE(box.lblCredits->text().contains(credit)) << credit;
}

TEST_F(AboutBoxTest, OkAndEscapeClose) {
  for (bool escape : {false, true}) {
    AboutBox box;
    QSignalSpy finished(&box, &QDialog::finished);
    box.show();
    if (escape)
      QTest::keyClick(&box, Qt::Key_Escape);
    else
      box.cmdOK->click();
    EXPECT_FALSE(box.isVisible());
    ASSERT_EQ(finished.count(), 1);
    // Escape also finishes as Accepted, just like OK.
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);
  }
}

TEST_F(AboutBoxTest, TheConfiguredProgramIsStarted) {
  program("hardinfo");
  const QString mine = program("my-sysinfo", dir_.path());
  eng::setPathSetting(settings::SystemInfoProgram, mine);
  // The configured path is started even though hardinfo sits in the bin folder.
  EXPECT_EQ(pressSysInfo(), QStringList{mine});
  eng::setPathSetting(settings::SystemInfoProgram, "kinfocenter");  // a name is looked up on PATH
  program("kinfocenter");
  // A bare name resolves to its full path in the PATH folder.
  EXPECT_EQ(pressSysInfo(), QStringList{binDir() + "/kinfocenter"});
  // A successful start shows no message.
  EXPECT_TRUE(prompter_->shown().empty());
}

TEST_F(AboutBoxTest, AConfiguredProgramThatIsMissingIsUnavailable) {
  program("hardinfo");
  eng::setPathSetting(settings::SystemInfoProgram, appDir_ + "gone");
  // A missing configured program is not replaced by hardinfo.
  EXPECT_TRUE(pressSysInfo().isEmpty()) << "no other program instead";
  EXPECT_EQ(shownTexts(), QStringList{UnavailableText});
}

TEST_F(AboutBoxTest, TheFirstKnownProgramOnPathIsStarted) {
  program("gnome-system-monitor");
  program("kinfocenter");
  // kinfocenter is chosen over gnome-system-monitor, though both exist.
  EXPECT_EQ(pressSysInfo(), QStringList{binDir() + "/kinfocenter"});
  EXPECT_TRUE(prompter_->shown().empty());
}

TEST_F(AboutBoxTest, NoProgramOrAFailingStartIsUnavailable) {
  // An empty bin folder starts nothing; the failing start below also shows the message, giving two
  // in all.
  EXPECT_TRUE(pressSysInfo().isEmpty());
  program("hardinfo");
  EXPECT_EQ(pressSysInfo(false), QStringList{binDir() + "/hardinfo"});
  EXPECT_EQ(shownTexts(), QStringList({UnavailableText, UnavailableText}));
  // The message uses the default title.
  EXPECT_EQ(prompter_->shown().front().title, DefaultTitle);
}

}  // namespace
}  // namespace wz::test
