/*
 * Exercises RecentFiles over a File menu band of six entries, mnuPrev0 to mnuPrev5, one for each
 * slot of the list. The tests check that the newest path comes first and the list keeps only six,
 * that bookmarks and the redo file are kept out, and that any path survives save() and a fresh
 * load(). They also check that vanished or removed files leave no gap, and that menu captions
 * escape ampersands while the stored paths keep them. Entries are read back through paths(),
 * pathOf() and the visibility of each menu tool.
 */
#include "recent_files.h"

#include <QMainWindow>
#include <QRegularExpression>

#include "action_bar.h"
#include "app_fixture.h"
#include "bookmark_name.h"
#include "engine_text.h"
#include "settings_names.h"

namespace wz::test {
namespace {

class RecentFilesTest : public AppTest {
 protected:
  // The six tools are appended before the bar is built, and the bar and places_ exist before
  // RecentFiles, because RecentFiles is given both and shows or hides entries by their index in
  // the band.
  void SetUp() override {
    AppTest::SetUp();
    platform::BandSpec file{"popFile", "File", platform::BandKind::Menu, {}};
    for (int i = 0; i < 6; ++i)
      file.tools.append({QStringLiteral("mnuPrev%1").arg(i), "", "", "", {}, {}});
    bar_ = new platform::ActionBar(&window_, {file});
    places_ = std::make_unique<DataPlaces>(appDir_);
    recent_ = std::make_unique<RecentFiles>(*bar_, *places_);
  }
  // A visible entry is how the tests tell that a slot holds a path; empty slots are expected
  // hidden.
  bool shown(int i) { return bar_->band("popFile")->tool(i)->visible(); }

  QMainWindow window_;
  platform::ActionBar* bar_ = nullptr;
  std::unique_ptr<DataPlaces> places_;
  std::unique_ptr<RecentFiles> recent_;
};

// Seven adds into six slots push A out and leave G first. Adding B again, already listed, leaves G
// on top, while b, which differs only in letter case, is treated as a new path and goes first.
TEST_F(RecentFilesTest, SevenSavesKeepTheNewestSix) {
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
    recent_->add(appDir_ + name + ".CHART");
  EXPECT_EQ(recent_->paths(),
            (QStringList{appDir_ + "G.CHART", appDir_ + "F.CHART", appDir_ + "E.CHART",
                         appDir_ + "D.CHART", appDir_ + "C.CHART", appDir_ + "B.CHART"}));
  recent_->add(appDir_ + "B.CHART");
  EXPECT_EQ(recent_->paths().first(), appDir_ + "G.CHART") << "listed already: no change";
  recent_->add(appDir_ + "b.CHART");
  EXPECT_EQ(recent_->paths().first(), appDir_ + "b.CHART") << "letter case counts";
}

// Recognised by their place, not by their names: a user's own bmk folder or
// redo.chart elsewhere are charts like any other.
TEST_F(RecentFilesTest, BookmarksAndTheRedoFileNeverEnter) {
  // After load() the list is six empty strings. The bookmark and the redo file are refused because
  // of where they are, so entry 0 stays hidden; look-alike names elsewhere enter, newest first.
  recent_->load();
  recent_->add(places_->bookmarksFolder() + "BMK14_05.CHART");
  recent_->add(places_->redoFile());
  EXPECT_EQ(recent_->paths(), QStringList(6, QString()));
  EXPECT_FALSE(shown(0));
  recent_->add(appDir_ + "bmk/Rose.chart");
  recent_->add(appDir_ + "CHARTS/REDO.CHART");
  EXPECT_EQ(recent_->paths().mid(0, 2),
            (QStringList{appDir_ + "CHARTS/REDO.CHART", appDir_ + "bmk/Rose.chart"}));
}

// Forty repeated segments with accented letters and a snowman give a path over 260 characters,
// which must come back unchanged through save() and a new object's load().
TEST_F(RecentFilesTest, AnyPathSurvivesTheSettings) {
  const QString name = QString("Ros\u00e9 f\u00fcr/").repeated(40) + "Bl\u00fcte \u2603.CHART";
  const QString path = appDir_ + name;  // longer than 260 characters, and not Latin-1
  writeFile(name, "x");
  recent_->add(path);
  recent_->save();
  RecentFiles again(*bar_, *places_);
  again.load();
  EXPECT_EQ(again.paths().first(), path);
}

// Gone.CHART is never written to disk, so it is saved in the list but dropped on load.
TEST_F(RecentFilesTest, TheListSurvivesAndVanishedFilesLeaveNoHole) {
  writeFile("Rose.CHART", "x");
  writeFile("Tulip.CHART", "x");
  recent_->add(appDir_ + "Rose.CHART");
  recent_->add(appDir_ + "Gone.CHART");
  recent_->add(appDir_ + "Tulip.CHART");
  recent_->save();
  // After three adds, slot 3 is empty and is stored as the literal text none.
  EXPECT_EQ(eng::setting(settings::prevFiles(3)), "none");

  RecentFiles again(*bar_, *places_);
  again.load();
  // Tulip and Rose close up to slots 0 and 1, so after the next save Rose sits in slot 1 and slot
  // 2 becomes none.
  EXPECT_EQ(again.paths(),
            (QStringList{appDir_ + "Tulip.CHART", appDir_ + "Rose.CHART", "", "", "", ""}))
      << "Gone.CHART no longer exists";
  EXPECT_TRUE(shown(0));
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(2));
  again.save();
  EXPECT_EQ(eng::pathSetting(settings::prevFiles(1)), appDir_ + "Rose.CHART");
  EXPECT_EQ(eng::setting(settings::prevFiles(2)), "none");
}

TEST_F(RecentFilesTest, ARemovedEntryLeavesNoHole) {
  for (const char* name : {"A", "B", "C"}) recent_->add(appDir_ + name + ".CHART");
  // Removing the middle entry moves A up to slot 1 and hides entry 2; removing a path that is not
  // listed changes nothing.
  recent_->remove(appDir_ + "B.CHART");
  EXPECT_EQ(recent_->paths(),
            (QStringList{appDir_ + "C.CHART", appDir_ + "A.CHART", "", "", "", ""}));
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(2));
  recent_->remove(appDir_ + "Z.CHART");
  EXPECT_EQ(recent_->paths().mid(0, 2), (QStringList{appDir_ + "C.CHART", appDir_ + "A.CHART"}));
}

TEST_F(RecentFilesTest, AnAmpersandIsShownNotTakenForAnAccessKey) {
  writeFile("R&D.CHART", "x");
  const QString path = appDir_ + "R&D.CHART";
  recent_->add(path);
  platform::Tool* entry = bar_->band("popFile")->tool(0);
  // The caption doubles the ampersand so that the menu shows it rather than taking it as an access
  // key. paths(), pathOf() and the stored setting all keep the single one, and a reload sets the
  // escaped caption again on the same tool.
  EXPECT_EQ(entry->caption(), QString(appDir_ + "R&&D.CHART"));
  EXPECT_EQ(recent_->paths().first(), path);
  EXPECT_EQ(recent_->pathOf("mnuPrev0"), path);
  recent_->save();
  EXPECT_EQ(eng::pathSetting(settings::prevFiles(0)), path) << "the stored name is the real one";
  RecentFiles again(*bar_, *places_);
  again.load();
  EXPECT_EQ(entry->caption(), QString(appDir_ + "R&&D.CHART"));
  EXPECT_EQ(again.paths().first(), path);
}

TEST_F(RecentFilesTest, BookmarkNamesAreTheHourAndMinute) {
  const QString folder = places_->bookmarksFolder();
  // The bookmarks folder is BOOKMARKS/ plus digits, a dash, eight digits, T and six digits.
  EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(appDir_) +
                                 "BOOKMARKS/\\d+-\\d{8}T\\d{6}/$")
                  .match(folder)
                  .hasMatch())
      << folder.toStdString();
  // Only the hour and minute name a bookmark, so 14:05:10 and 14:05:50 share BMK14_05, and
  // midnight gives the zero-padded BMK00_00.
  EXPECT_EQ(bookmarkFileName(*places_, QTime(14, 5, 10)), folder + "BMK14_05.CHART");
  EXPECT_EQ(bookmarkFileName(*places_, QTime(14, 5, 50)), folder + "BMK14_05.CHART");
  EXPECT_EQ(bookmarkFileName(*places_, QTime(0, 0)), folder + "BMK00_00.CHART");
}

}  // namespace
}  // namespace wz::test
