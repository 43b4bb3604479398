/*
 * These tests cover the list of recently opened charts kept by RecentList over a DataPlaces rooted
 * at the test folder. Adding a new path puts it on top. A listed path stays where it is, letter
 * case counts, and empty paths, bookmarks and the redo file are refused. Removing a path closes
 * the gap. The list holds RecentFileCount entries, padded with empty strings. Loading keeps only
 * stored charts that still exist, and saving writes "none" for empty slots.
 */
#include "recent_list.h"

#include "app_fixture.h"
#include "engine_text.h"
#include "settings_names.h"

namespace wz::test {
namespace {

class RecentListTest : public AppTest {
 protected:
  // Every test gets a fresh places_ and list_, so no list carries over from an earlier test.
  void SetUp() override {
    AppTest::SetUp();
    places_ = std::make_unique<DataPlaces>(appDir_);
    list_ = std::make_unique<RecentList>(*places_);
  }
  QString chart(const QString& name) { return appDir_ + name + ".CHART"; }

  std::unique_ptr<DataPlaces> places_;
  std::unique_ptr<RecentList> list_;
};

// Each step on a list of A, B, C (C newest): what it returns and the list
// afterwards.
TEST_F(RecentListTest, EachChangeFollowsTheListRules) {
  struct Case {
    const char* what;
    bool add;
    QString path;
    bool changed;
    QStringList after;
  };
  const Case cases[] = {
      {"a new path goes to the top", true, chart("D"), true, {"D", "C", "B", "A"}},
      {"a listed path stays put", true, chart("A"), false, {"C", "B", "A"}},
      {"letter case counts", true, chart("c"), true, {"c", "C", "B", "A"}},
      {"an empty path is no chart", true, "", false, {"C", "B", "A"}},
      {"a bookmark never enters",
       true,
       places_->bookmarksFolder() + "BMK14_05.CHART",
       false,
       {"C", "B", "A"}},
      {"the redo file never enters", true, places_->redoFile(), false, {"C", "B", "A"}},
      {"a removed path leaves no hole", false, chart("B"), true, {"C", "A"}},
      {"removing an unlisted path changes nothing", false, chart("Z"), false, {"C", "B", "A"}},
  };
  for (const Case& c : cases) {
    // Each case builds its own list of A, B and C, so no case sees what an earlier one changed.
    RecentList list(*places_);
    for (const char* name : {"A", "B", "C"}) list.add(chart(name));
    EXPECT_EQ(c.add ? list.add(c.path) : list.remove(c.path), c.changed) << c.what;
    QStringList expected;
    for (const QString& name : c.after) expected << chart(name);
    while (expected.size() < RecentFileCount) expected << QString();
    EXPECT_EQ(list.paths(), expected) << c.what;
  }
}

TEST_F(RecentListTest, TheOldestFallsOffPastSix) {
  // Seven adds on a list of six push A, the oldest, off the end.
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) list_->add(chart(name));
  EXPECT_EQ(list_->paths(),
            (QStringList{chart("G"), chart("F"), chart("E"), chart("D"), chart("C"), chart("B")}));
  EXPECT_EQ(list_->at(0), chart("G"));
  // An index past the end or below zero gives an empty string, not an error.
  EXPECT_EQ(list_->at(6), "");
  EXPECT_EQ(list_->at(-1), "");
}

TEST_F(RecentListTest, LoadKeepsOnlyStoredChartsThatStillExist) {
  writeFile("Rose.CHART", "x");
  writeFile("Tulip.CHART", "x");
  // "none" and "nonesuch" are not charts and Gone.CHART does not exist. The two survivors move up
  // to the front in their stored order.
  const QStringList stored = {"none", chart("Rose"), chart("Gone"), "", "nonesuch", chart("Tulip")};
  for (int i = 0; i < RecentFileCount; ++i) eng::setPathSetting(settings::prevFiles(i), stored[i]);
  list_->load();
  EXPECT_EQ(list_->paths(), (QStringList{chart("Rose"), chart("Tulip"), "", "", "", ""}));
  list_->save();
  // Each empty slot is saved as "none", the same marker load skips.
  for (int i = 0; i < RecentFileCount; ++i)
    EXPECT_EQ(eng::pathSetting(settings::prevFiles(i)),
              list_->paths()[i].isEmpty() ? QString("none") : list_->paths()[i])
        << i;
}

}  // namespace
}  // namespace wz::test
