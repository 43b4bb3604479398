// The object viewer with a small script as the user's program: the script
// saves pictures into the file it is given, as editors do.
#include "ole_import.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>

#include "app_fixture.h"
#include "engine_text.h"
#include "insert_object_dialog.h"
#include "picture_io.h"

namespace wz {
namespace {

// fitInto scales by the tighter side: 400 by 100 into 200 by 300 halves both to 200 by 50; 1000 by
// 1 would round its height to 0 and is held at 1; a zero side gives an empty QSize.
TEST(FitIntoTest, KeepsProportionsInsideTheBox) {
  EXPECT_EQ(fitInto({400, 100}, {200, 300}), QSize(200, 50));  // wide: by width
  EXPECT_EQ(fitInto({100, 400}, {300, 200}), QSize(50, 200));  // tall: by height
  EXPECT_EQ(fitInto({1000, 1}, {200, 200}), QSize(200, 1));    // never a side of 0
  EXPECT_EQ(fitInto({0, 10}, {200, 200}), QSize());
}

QImage filled(QColor colour, QSize size = {30, 20}) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

// Waits for the events of a detached program's doings; false on timeout.
template <typename Done>
bool waitFor(Done done) {
  // Polls every 20 ms up to 500 times, about ten seconds, then reports the condition once more.
  for (int i = 0; i < 500 && !done(); ++i) QTest::qWait(20);
  return done();
}

class OleImportTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    writePicture(filled(Qt::red), appDir_ + "first.png", false);
    writePicture(filled(Qt::blue), appDir_ + "second.png", false);
    env_ = {{"WZ_FIRST", appDir_ + "first.png"},
            {"WZ_SECOND", appDir_ + "second.png"},
            {"WZ_SEEN", appDir_ + "seen.png"},
            {"WZ_DONE", appDir_ + "done"}};
    // Set in the test's own environment so the started program inherits them; TearDown unsets the
    // same names.
    for (const auto& [name, value] : env_) qputenv(name, value.toUtf8());
  }
  void TearDown() override {
    for (const auto& [name, value] : env_) qunsetenv(name);
    AppTest::TearDown();
  }

  // A program that keeps what it was started on, saves the first picture by
  // writing a new file and renaming it over the old, then the second in
  // place, and says when it is done.
  QString editorScript(const QByteArray& saves) {
    const QString path = appDir_ + "editor.sh";
    writeFile("editor.sh",
              "#!/bin/sh\ncp \"$1\" \"$WZ_SEEN\"\n" + saves + "\ntouch \"$WZ_DONE\"\n");
    // Made executable by its owner so the viewer can start it as a program.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
  }

  void press(QWidget& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }

  QImage seenPicture() { return readPicture(appDir_ + "seen.png").image; }

  std::vector<std::pair<const char*, QString>> env_;
};

// The pauses keep the saves apart: after 0.3 s red arrives through a new file renamed over the
// object file, 1.5 s later blue is written into that same file, and the program lingers 0.6 s
// before touching its done marker.
const QByteArray twoSaves =
    "sleep 0.3\ncp \"$WZ_FIRST\" \"$1.part\" && mv \"$1.part\" \"$1\"\n"
    "sleep 1.5\ncat \"$WZ_SECOND\" > \"$1\"\nsleep 0.6";

TEST_F(OleImportTest, FollowsTheProgramsSavesAndReturnsTheLast) {
  eng::setPathSetting(ImageEditorSetting, editorScript(twoSaves));
  OleImportDialog viewer(QImage(), nullptr, QList<DesktopEntry>{});
  // Queued before btnInsert so the window it opens is answered with OK.
  prompter_->act({WindowAction::Press, "btnOK", {}});
  press(viewer, "btnInsert");
  const QString file = viewer.objectFile();
  ASSERT_FALSE(file.isEmpty());
  EXPECT_TRUE(viewer.findChild<QPushButton*>("btnImport")->isEnabled());
  const auto shows = [&](QColor c) {
    return waitFor([&] { return viewer.picStore.Picture() == filled(c); });
  };
  EXPECT_TRUE(shows(Qt::red));   // renamed over the file
  EXPECT_TRUE(shows(Qt::blue));  // written in place afterwards: still watched
  // The viewer was given a null picture, so the program was started on a blank one.
  EXPECT_EQ(seenPicture(), blankPicture());
  press(viewer, "btnImport");
  // Result 1 returns with the picture; the later tests give 2 when none is taken.
  EXPECT_EQ(viewer.Result, 1);
  EXPECT_EQ(viewer.picStore.Picture(), filled(Qt::blue));
  EXPECT_TRUE(prompter_->shown().empty());
  EXPECT_EQ(eng::pathSetting(ImageEditorSetting), appDir_ + "editor.sh");
  // The object file is still there after the import while the viewer exists.
  EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(OleImportTest, ThePrivateCopyGoesWithTheViewerAndTheProgramRunsOn) {
  eng::setPathSetting(ImageEditorSetting, editorScript("sleep 1"));
  const QImage current = filled(Qt::green, {12, 9});
  QString file;
  {
    OleImportDialog viewer(current, nullptr, QList<DesktopEntry>{});
    // With optCurrent ticked the program starts on the viewer's green picture, as seenPicture()
    // later shows.
    prompter_->act({WindowAction::Tick, "optCurrent", "on"});
    prompter_->act({WindowAction::Press, "btnOK", {}});
    press(viewer, "btnInsert");
    file = viewer.objectFile();
    // Waiting for the copy makes sure the program has read the file before the viewer is destroyed
    // at the end of this block.
    ASSERT_TRUE(waitFor([&] { return !seenPicture().isNull(); }));
  }
  // Destroying the viewer removes the object file's whole directory, yet the program runs on and
  // still reaches its done marker.
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).path()));
  EXPECT_EQ(seenPicture(), current);
  EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(appDir_ + "done"); }));
}

TEST_F(OleImportTest, ReturnNeedsAReadablePicture) {
  // Text in the object file leaves nothing readable, so import refuses with Result 2 and one
  // message.
  eng::setPathSetting(ImageEditorSetting, editorScript("echo broken > \"$1\""));
  OleImportDialog viewer(QImage(), nullptr, QList<DesktopEntry>{});
  prompter_->act({WindowAction::Press, "btnOK", {}});
  press(viewer, "btnInsert");
  ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(appDir_ + "done"); }));
  press(viewer, "btnImport");
  EXPECT_EQ(viewer.Result, 2);
  EXPECT_EQ(shownTexts(), QStringList{UnreadablePictureText});
}

TEST_F(OleImportTest, EditWithoutObjectAndFailedStartsAreTold) {
  OleImportDialog viewer(QImage(), nullptr, QList<DesktopEntry>{});
  // Before any object exists btnEdit only tells NoObjectText; the missing program then makes
  // btnInsert tell ProgramFailedText.
  press(viewer, "btnEdit");
  eng::setPathSetting(ImageEditorSetting, appDir_ + "no-such-program");
  prompter_->act({WindowAction::Press, "btnOK", {}});
  press(viewer, "btnInsert");
  EXPECT_EQ(shownTexts(), (QStringList{NoObjectText, ProgramFailedText}));
  ASSERT_EQ(prompter_->shown().size(), 2u);
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::None);
  EXPECT_EQ(prompter_->shown()[0].buttons, MsgButtons::Ok);
}

TEST_F(OleImportTest, TheCloseBoxAsksWhetherToUseThePicture) {
  eng::setPathSetting(ImageEditorSetting, editorScript(""));
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    OleImportDialog viewer(QImage(), nullptr, QList<DesktopEntry>{});
    viewer.show();
    prompter_->act({WindowAction::Press, "btnOK", {}});
    press(viewer, "btnInsert");
    // Queued before close() so the question it raises is answered: No gives 2, Yes gives 1, and
    // the viewer is hidden either way.
    prompter_->answer(answer);
    viewer.close();
    EXPECT_EQ(viewer.Result, answer == MsgAnswer::Yes ? 1 : 2);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(prompter_->shown().back().text, UseImageText);
    EXPECT_EQ(prompter_->shown().back().title, QString());
  }
}

// The user closes their program once it has saved: the viewer returns
// with the picture by itself. A program that ends without a new picture
// leaves the viewer open.
TEST_F(OleImportTest, AProgramClosedWithItsPictureEndsTheViewer) {
  for (const bool saves : {true, false}) {
    // Removed each round because waitFor watches for the marker to appear.
    QFile::remove(appDir_ + "done");
    eng::setPathSetting(ImageEditorSetting,
                        editorScript(saves ? "sleep 0.3\ncat \"$WZ_SECOND\" > \"$1\"" : ""));
    OleImportDialog viewer(QImage(), nullptr, QList<DesktopEntry>{});
    viewer.show();
    prompter_->act({WindowAction::Press, "btnOK", {}});
    press(viewer, "btnInsert");
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(appDir_ + "done"); }));
    if (saves) {
      EXPECT_TRUE(waitFor([&] { return !viewer.isVisible(); }));
    } else {
      QTest::qWait(1000);  // several polls for the program's end
    }
    EXPECT_EQ(viewer.isVisible(), !saves);
    EXPECT_EQ(viewer.Result, saves ? 1 : 2);
    if (saves) {
      EXPECT_EQ(viewer.picStore.Picture(), filled(Qt::blue));
    }
    EXPECT_TRUE(prompter_->shown().empty()) << shownTexts().join('|').toStdString();
  }
}

TEST(EditorCommandTest, AnEntryIdOrARunnableProgram) {
  // An id naming an entry runs that entry's command with %f replaced by the file; a runnable path
  // gets the file as its one argument; a file without execute permission, or an empty name, gives
  // no command.
  const QList<DesktopEntry> editors{{"paint.desktop", "Paint", "paint --edit %f", "", ""}};
  EXPECT_EQ(editorCommand("paint.desktop", "/p.png", editors),
            (QStringList{"paint", "--edit", "/p.png"}));
  EXPECT_EQ(editorCommand("/bin/sh", "/p.png", editors), (QStringList{"/bin/sh", "/p.png"}));
  QTemporaryDir dir;
  QFile plain(dir.filePath("notes.txt"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_TRUE(editorCommand(plain.fileName(), "/p.png", editors).isEmpty());
  EXPECT_TRUE(editorCommand("", "/p.png", editors).isEmpty());
}

}  // namespace
}  // namespace wz
