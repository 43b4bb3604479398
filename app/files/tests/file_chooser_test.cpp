// The file chooser, its preview, and the script that answers it headless.
#include "file_chooser.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "app_fixture.h"
#include "file_preview.h"

namespace wz::test {
namespace {

// Each test gets a fresh program folder from AppTest, with places and a chooser built on it.
// prompter_ answers every chooser dialog with the path queued by chooseNext and records each
// dialog it was asked to show.
class FileChooserTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    places_ = std::make_unique<DataPlaces>(appDir_);
    chooser_ = std::make_unique<FileChooser>(*places_);
  }
  // Declared in this order so chooser_ is destroyed before the places it was built from;
  // OneRunningProgramOwnsTheRedoFile resets them in the same order.
  std::unique_ptr<DataPlaces> places_;
  std::unique_ptr<FileChooser> chooser_;
};

// Styles 0, 4, 6 and PngPictureStyle add their extension only when the typed name lacks it,
// compared without regard to case, so "Rose.chart" and "Framed.PNG" stay as typed. Only the last
// extension counts: "Rose.v2" still gains .CHART. Styles 1 and 999 return exactly what was typed.
TEST_F(FileChooserTest, SaveStylesAddTheirExtensionOpenStylesDoNot) {
  struct Case {
    int style;
    QString typed, returned;
  } cases[] = {
      {0, "Rose", "Rose.CHART"},
      {0, "Rose.chart", "Rose.chart"},
      {0, "Rose.v2", "Rose.v2.CHART"},
      {4, "Mine", "Mine.PALETTE"},
      {6, "Leaf", "Leaf.MOTIF"},
      {1, "Rose.CHART", "Rose.CHART"},
      {999, "view.png", "view.png"},
      {PngPictureStyle, "Framed", "Framed.png"},
      {PngPictureStyle, "Framed.PNG", "Framed.PNG"},
  };
  // Each case queues the one answer its dialog will take, so every call must show exactly one
  // dialog.
  for (const Case& c : cases) {
    prompter_->chooseNext(appDir_ + c.typed);
    EXPECT_EQ(chooser_->GetFile(nullptr, c.style), appDir_ + c.returned) << c.style;
  }
  // An unknown style returns the empty string without showing a dialog; the dialog count, one per
  // table row, proves none was shown.
  EXPECT_EQ(chooser_->GetFile(nullptr, 42), "") << "no such style";
  EXPECT_EQ(prompter_->choosers().size(), std::size(cases)) << "and no dialog for it";
  // A cancelled dialog, queued as nullopt, also yields the empty string.
  prompter_->chooseNext(std::nullopt);
  EXPECT_EQ(chooser_->GetFile(nullptr, 1), "");
}

TEST_F(FileChooserTest, FoldersAreRememberedPalettesStartInTheWritablePlace) {
  // startedIn reads the folder the chooser would open for a style, through the folder key named in
  // that style's description.
  const auto startedIn = [&](int style) { return chooser_->folder(chooserStyle(style)->folder); };
  // Before anything is chosen, style 1 starts in CHARTS/ under the program folder.
  EXPECT_EQ(startedIn(1), appDir_ + "CHARTS/");
  writeFile("elsewhere/Tulip.CHART", "x");
  prompter_->chooseNext(appDir_ + "elsewhere/Tulip.CHART");
  // Choosing a file with style 1 moves its remembered folder to that file's folder. Style 0 then
  // starts there as well, so the two share a folder key. Style 5 starts in the program folder,
  // which is the writable place here, and style 7 keeps MOTIFS/.
  chooser_->GetFile(nullptr, 1);
  EXPECT_EQ(startedIn(0), appDir_ + "elsewhere/");
  EXPECT_EQ(startedIn(5), appDir_);
  EXPECT_EQ(startedIn(7), appDir_ + "MOTIFS/");
}

TEST_F(FileChooserTest, APictureIsPreviewedByItsThumbnailAndAlwaysFits) {
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The thumbnail is a BMP beside the chart with the same base name, so browsing rose.chart finds
  // rose.BMP.
  picture.save(appDir_ + "rose.BMP", "BMP");
  writeFile("rose.chart", "x");
  FilePreview preview;
  preview.browse(appDir_ + "rose.chart");
  // The label gives the picture's size after a space in parentheses. A chart with no thumbnail
  // clears the picture and puts "Picture:" back.
  EXPECT_EQ(preview.label->text(), " (120x80)");
  EXPECT_EQ(preview.pic->picture().size(), QSize(120, 80));
  preview.browse(appDir_ + "tulip.chart");
  EXPECT_EQ(preview.label->text(), "Picture:");
  EXPECT_TRUE(preview.pic->picture().isNull());

  // previewSource swaps a .WZW chart's extension for .BMP, returns a picture file such as .jpg as
  // its own preview, and gives nullopt for any other file.
  EXPECT_EQ(previewSource("/p/Old.WZW"), "/p/Old.BMP");
  EXPECT_EQ(previewSource("/p/photo.jpg"), "/p/photo.jpg");
  EXPECT_EQ(previewSource("/p/notes.txt"), std::nullopt);
  // previewPlacement keeps proportions inside the 141 by 153 area. 400x100 scales by 141/400 to
  // 141x35.25, cut to 141x35 at the top-left. 100x400 scales by 153/400 to 38x153. 120x80 fits
  // unscaled and is centred at ((141-120)/2, (153-80)/2) = (10, 36).
  EXPECT_EQ(previewPlacement({400, 100}, {141, 153}), QRect(0, 0, 141, 35));
  EXPECT_EQ(previewPlacement({100, 400}, {141, 153}), QRect(0, 0, 38, 153));
  EXPECT_EQ(previewPlacement({120, 80}, {141, 153}), QRect(10, 36, 120, 80));
  EXPECT_EQ(previewPlacement({300, 160}, {141, 153}).width(), 141) << "never wider than the area";
}

TEST_F(FileChooserTest, TheThumbnailBoxIsReadWhenSavingAChart) {
  // The tick is queued before the save dialog opens. ThumbnailWanted follows the chkThumbnail box
  // as the dialog left it, whether or not a picture was passed to GetFile.
  prompter_->act({WindowAction::Tick, "chkThumbnail", "off"});
  prompter_->chooseNext(appDir_ + "Rose");
  chooser_->GetFile(nullptr, 0, QImage(10, 10, QImage::Format_RGB32));
  EXPECT_FALSE(chooser_->ThumbnailWanted);
  prompter_->act({WindowAction::Tick, "chkThumbnail", "on"});
  prompter_->chooseNext(appDir_ + "Rose2");
  chooser_->GetFile(nullptr, 0);
  EXPECT_TRUE(chooser_->ThumbnailWanted);
}

// A program folder that cannot be written sends every written file to the
// user's data folder; the shipped default palette is read until the user
// saves one of their own.
TEST_F(FileChooserTest, WrittenFilesGoToTheUsersFolderWhenTheProgramsIsNotWritable) {
  const QString app = appDir_ + "installed/";
  // The program folder here is never created, so it is not writable. Every written place moves to
  // the user folder, which is given a trailing slash.
  const DataPlaces places(app, appDir_ + "user");
  EXPECT_EQ(places.writable(), appDir_ + "user/");
  EXPECT_TRUE(places.bookmarksFolder().startsWith(appDir_ + "user/BOOKMARKS/"));
  // The bookmark folder already exists by the time its name is returned.
  EXPECT_TRUE(QFileInfo(places.bookmarksFolder()).isDir());
  EXPECT_EQ(places.layoutFile(), appDir_ + "user/STUDIO.LYT");
  EXPECT_TRUE(places.redoFile().startsWith(appDir_ + "user/REDO"));
  // Reading falls back to the program's shipped palette while the user folder has no
  // WZSTUDIO.Palette, and switches once the user's own exists. Writing targets the user folder.
  EXPECT_EQ(places.defaultPaletteToRead(), app + "WZSTUDIO.Palette");
  writeFile("user/WZSTUDIO.Palette", "mine");
  EXPECT_EQ(places.defaultPaletteToRead(), appDir_ + "user/WZSTUDIO.Palette");
  EXPECT_EQ(places.defaultPaletteToWrite(), appDir_ + "user/WZSTUDIO.Palette");
}

// The first program running owns REDO.CHART; another takes a redo file of
// its own until the first is gone.
TEST_F(FileChooserTest, OneRunningProgramOwnsTheRedoFile) {
  const QString own = appDir_ + "REDO.CHART";
  // places_ from SetUp was the first DataPlaces on this folder, so it holds REDO.CHART.
  EXPECT_EQ(places_->redoFile(), own);
  const DataPlaces second(appDir_);
  // A second DataPlaces in the same process still gets a different REDO file, so REDO.CHART is
  // held by one DataPlaces object, not by the process.
  EXPECT_NE(second.redoFile(), own);
  EXPECT_TRUE(second.redoFile().startsWith(appDir_ + "REDO"));
  // Resetting the first DataPlaces frees REDO.CHART for the next one. The chooser goes first
  // because it was built from places_.
  chooser_.reset();
  places_.reset();
  EXPECT_EQ(DataPlaces(appDir_).redoFile(), own);
}

// A second copy's redo file goes when the copy quits; one a crashed copy
// left is removed by the next start, while a running copy keeps its own.
TEST_F(FileChooserTest, PrivateRedoFilesGoWithTheirCopy) {
  writeFile("REDO.CHART", "first copy's");
  auto second = std::make_unique<DataPlaces>(appDir_);
  writeFile(QFileInfo(second->redoFile()).fileName(), "second copy's");
  // A redo file held by a live DataPlaces has a .lock beside it for as long as that object lives.
  EXPECT_TRUE(QFile::exists(second->redoFile() + ".lock")) << "held while it runs";
  writeFile("REDO99999.CHART", "crashed");
  writeFile("REDO88888.CHART.lock", "");
  writeFile("REDO77777.CHART.txt", "not a redo file");
  // The cleanup removes a numbered redo file and its lock when no live copy owns them, and removes
  // a lone .lock too. It keeps the live copy's file, REDO.CHART, and REDO77777.CHART.txt, which is
  // not a redo name.
  places_->removeAbandonedRedoFiles();
  const QString secondRedo = second->redoFile();
  EXPECT_TRUE(QFile::exists(secondRedo));
  EXPECT_FALSE(QFile::exists(appDir_ + "REDO99999.CHART"));
  EXPECT_FALSE(QFile::exists(appDir_ + "REDO99999.CHART.lock"));
  EXPECT_FALSE(QFile::exists(appDir_ + "REDO88888.CHART.lock"));
  EXPECT_TRUE(QFile::exists(appDir_ + "REDO77777.CHART.txt"));
  EXPECT_TRUE(QFile::exists(appDir_ + "REDO.CHART"));
  // Destroying a DataPlaces removes its private redo file and its lock, but leaves REDO.CHART,
  // which belongs to places_.
  second.reset();  // the second copy quits
  EXPECT_FALSE(QFile::exists(secondRedo));
  EXPECT_FALSE(QFile::exists(secondRedo + ".lock"));
  EXPECT_TRUE(QFile::exists(appDir_ + "REDO.CHART"));
}

// Each running copy keeps its bookmarks in a folder of its own; a start
// removes the folders of copies no longer running and keeps the others'.
TEST_F(FileChooserTest, EachCopyHasABookmarkFolderOfItsOwn) {
  const QString own = places_->bookmarksFolder();
  EXPECT_TRUE(own.startsWith(appDir_ + "BOOKMARKS/"));
  // Unlike the redo file, the bookmark folder is shared by every DataPlaces in the process.
  EXPECT_EQ(DataPlaces(appDir_).bookmarksFolder(), own) << "the same for the whole process";
  // A file in the own folder counts as a bookmark before it exists.
  EXPECT_TRUE(places_->isBookmarkOrRedo(own + "BMK10_00.CHART"));
  writeFile(QDir(appDir_).relativeFilePath(own) + "/BMK10_00.CHART", "mine");
  writeFile("BOOKMARKS/1-20200101T000000/BMK09_00.CHART", "a crashed copy's");
  writeFile("BOOKMARKS/2-20200101T000000/BMK09_30.CHART", "a running copy's");
  writeFile("BOOKMARKS/3-20200101T000000/BMK08_00.CHART", "a crashed copy's, not yet offered");
  writeFile("BOOKMARKS/notes/keep.txt", "not a copy's");
  // An exclusive flock on a folder's .lock marks its copy as running. The lock is held across the
  // cleanup call and released only afterwards.
  const int running =
      ::open(QFile::encodeName(appDir_ + "BOOKMARKS/2-20200101T000000/.lock").constData(),
             O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(running, 0);
  ASSERT_EQ(::flock(running, LOCK_EX | LOCK_NB), 0);
  // The callback is asked about copy folders that are not running; returning true keeps one, here
  // folder 3. Only folder 1 is removed. The own folder, the locked folder 2 and "notes", whose
  // name is not a copy name, all stay.
  places_->removeAbandonedBookmarkFolders(
      [](const QString& copy) { return copy == "3-20200101T000000"; });
  ::close(running);
  QStringList left =
      QDir(appDir_ + "BOOKMARKS").entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
  QStringList kept{"2-20200101T000000", "3-20200101T000000", QDir(own).dirName(), "notes"};
  left.sort();
  kept.sort();
  EXPECT_EQ(left, kept);
  EXPECT_TRUE(QFile::exists(own + "BMK10_00.CHART"));
}

TEST(Script, LinesOfEveryKindAreReadInOrder) {
  // The first word picks the queue. Yes/no answers, matched in either case, go to answers. file
  // lines go to files, with cancel as nullopt, and input lines go to typed. set, tick, pick and
  // press lines go to actions in order, with the rest of the line after the control name kept as
  // the value, spaces included. An unknown line is skipped.
  const Script s = parseScript(
      "Yes\nfile /tmp/a.chart\nfile cancel\ninput 120\nset txtName Rose Red\n"
      "tick chkThumbnail off\npick lstThreads DMC\npress cmdOK\nno\nnonsense line\n");
  EXPECT_EQ(s.answers, (std::deque<MsgAnswer>{MsgAnswer::Yes, MsgAnswer::No}));
  ASSERT_EQ(s.files.size(), 2u);
  EXPECT_EQ(s.files[0], "/tmp/a.chart");
  EXPECT_EQ(s.files[1], std::nullopt);
  EXPECT_EQ(s.typed, std::deque<QString>{"120"});
  ASSERT_EQ(s.actions.size(), 4u);
  EXPECT_EQ(s.actions[0].control, "txtName");
  EXPECT_EQ(s.actions[0].value, "Rose Red");
  EXPECT_EQ(s.actions[3].kind, WindowAction::Press);
}

TEST(Script, MenuLinesChooseAnEntryOfTheMenuOrItsSubMenuOrDismissIt) {
  // Each menu line answers one popUpMenu call, in order. The entry is found by object name in the
  // menu or its sub-menu and is triggered. cancel, a disabled entry, or an exhausted script gives
  // nullopt and triggers nothing.
  ScriptedPrompter p(parseScript("menu mnuB\nmenu mnuInner\nmenu cancel\nmenu mnuOff\n"), {});
  QMenu menu, more;
  menu.setObjectName("popTest");
  QStringList triggered;
  for (const char* name : {"mnuA", "mnuB", "mnuOff"}) {
    QAction* a = menu.addAction(name);
    a->setObjectName(name);
    a->setEnabled(QLatin1String(name) != "mnuOff");
  }
  QAction* inner = more.addAction("inner");
  inner->setObjectName("mnuInner");
  menu.addMenu(&more);
  for (QAction* a : menu.actions() + more.actions())
    QObject::connect(a, &QAction::triggered, [&triggered, a] { triggered << a->objectName(); });

  EXPECT_EQ(p.popUpMenu(menu, {}), "mnuB");
  EXPECT_EQ(p.popUpMenu(menu, {}), "mnuInner");
  EXPECT_EQ(p.popUpMenu(menu, {}), std::nullopt) << "cancel";
  EXPECT_EQ(p.popUpMenu(menu, {}), std::nullopt) << "a disabled entry cannot be chosen";
  EXPECT_EQ(p.popUpMenu(menu, {}), std::nullopt) << "no line left";
  EXPECT_EQ(triggered, (QStringList{"mnuB", "mnuInner"}));
  // menus() records every menu shown, including those answered with nothing: five calls, five
  // records.
  EXPECT_EQ(p.menus().size(), 5);
}

TEST(Script, WindowLinesFillTheNextDialogUpToAPress) {
  ScriptedPrompter p(parseScript("set txtName Rose\npress btnCancel\nset txtName Tulip\n"), {});
  QDialog dialog;
  dialog.setObjectName("frmTest");
  auto* name = new QLineEdit(&dialog);
  name->setObjectName("txtName");
  auto* cancel = new QPushButton("Cancel", &dialog);
  cancel->setObjectName("btnCancel");
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  // A set line fills the named control, and a press clicks the named button; the button's own
  // handler decides the result, here a rejection. If the script runs out before any press,
  // showModal returns Accepted with the fields as filled.
  EXPECT_EQ(p.showModal(dialog), QDialog::Rejected);
  EXPECT_EQ(name->text(), "Rose");
  EXPECT_EQ(p.showModal(dialog), QDialog::Accepted) << "left open: accepted as it stands";
  EXPECT_EQ(name->text(), "Tulip");
}

}  // namespace
}  // namespace wz::test
