/*
 * Drives ThreadBox through its public accessors and the test prompter. Each test writes small
 * catalogue files, has ThreadCatalogues read them, and sets up the engine palette. It then ticks
 * list entries, calls accept or reject, and checks the palette, the count line and any messages
 * shown. SetUp gives DMC four threads, Anchor one and Custom two greys, and empties the palette,
 * so a test that needs palette threads calls palette() before it builds the box. Tests that
 * rewrite a file call catalogues_.load again, since a box shows only the loaded model.
 */
#include "thread_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>

#include "app_fixture.h"
#include "data_places.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "palette_file.h"

namespace wz::test {
namespace {

using eng::v16;

// The message expected once when an append runs out of palette room.
const QString Full = QStringLiteral("Maximum number of colours exceeded.");

class ThreadBoxTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Each line is a quoted number, a quoted name and a decimal colour, and a "STOP" line ends the
    // list; these four DMC lines become rows 0 to 3 of list 1 in this order.
    writeFile("THREADS/DMC.Threads",
              "\"DMC    310\",\"Black\",0\r\n\"DMC    321\",\"Red\",2105544\r\n"
              "\"DMC    699\",\"Green\",3243520\r\n\"DMC    700\",\"Bright Green\",4036103\r\n"
              "\"STOP\",\"\",0\r\n");
    writeFile("THREADS/Anchor.Threads", "\"ANC      1\",\"White\",16777215\r\n\"STOP\",\"\",0\r\n");
    // The names are empty, so each entry's text is the number alone; the colour test below expects
    // white text on the first grey and black on the second.
    writeFile("THREADS/Custom.Threads",
              "\"Grey 90\",\"\",5921370\r\n\"Grey 91\",\"\",5987163\r\n\"STOP\",\"\",0\r\n");
    places_ = std::make_unique<DataPlaces>(appDir_, appDir_ + "user");
    catalogues_.load(*places_);
    // Every test starts from an empty palette unless it calls palette().
    eng::SetMaxPal(v16(0));
  }
  // A palette of n threads numbered "P1".."Pn".
  static void palette(int n) {
    eng::SetMaxPal(v16(n));
    for (int i = 1; i <= n; ++i) eng::setPalNumber(i, QStringLiteral("P%1").arg(i));
  }
  static void tick(QListWidget* list, int row) { list->item(row)->setCheckState(Qt::Checked); }

  std::unique_ptr<DataPlaces> places_;
  ThreadCatalogues catalogues_;
};

TEST_F(ThreadBoxTest, TenTabsOfListsNamedAsTheCatalogues) {
  ThreadBox box(catalogues_, *places_);
  EXPECT_EQ(box.objectName(), "frmThreadBox");
  for (const CatalogueInfo& info : catalogueTable())
    EXPECT_EQ(box.list(info.number), box.findChild<QListWidget*>(info.listName)) << info.listName;
  EXPECT_EQ(box.list(1)->count(), 4);
  EXPECT_EQ(box.list(1)->item(0)->text(), "DMC    310 Black");
  EXPECT_EQ(box.list(2)->count(), 1);
  EXPECT_NE(box.findChild<QLabel*>("Label2"), nullptr);
}

TEST_F(ThreadBoxTest, EntryTextIsWhiteOnGrey90AndBlackOnGrey91) {
  ThreadBox box(catalogues_, *places_);
  EXPECT_EQ(box.list(10)->item(0)->foreground().color(), Qt::white);
  EXPECT_EQ(box.list(10)->item(1)->foreground().color(), Qt::black);
  EXPECT_EQ(box.list(10)->item(0)->background().color(), QColor(90, 90, 90));
}

TEST_F(ThreadBoxTest, TheCountLineCountsEveryTickedEntry) {
  palette(50);
  ThreadBox box(catalogues_, *places_);
  tick(box.list(1), 0);  // the first entry counts too
  tick(box.list(2), 0);
  // With 50 threads in the palette and 2 ticks, 38 spaces left puts the limit at 90, the same
  // limit the 88-thread test fills.
  EXPECT_EQ(box.countLine()->text(), "There are : 38 spaces left in the palette.");
  // Growing the palette does not change the line; the next tick recounts it, and 89 + 3 = 92 is
  // past the limit.
  palette(89);
  tick(box.list(1), 1);
  EXPECT_EQ(box.countLine()->text(), "You have selected more colours than the palette can hold.");
}

TEST_F(ThreadBoxTest, OkAppendsTickedThreadsInCatalogueOrder) {
  palette(2);
  eng::SetPalSymbol(v16(1), v16(33));
  eng::SetPalSymbol(v16(2), v16(34));
  ThreadBox box(catalogues_, *places_);
  tick(box.list(2), 0);
  // This is ticked after the Anchor entry yet appended first, because accept walks the catalogues
  // from 1 to 10.
  tick(box.list(1), 2);
  box.accept();
  ASSERT_EQ(eng::GetMaxPal(), 4);
  EXPECT_EQ(eng::palNumber(3), "DMC    699") << "DMC before Anchor";
  EXPECT_EQ(eng::palName(3), "Green");
  EXPECT_EQ(eng::GetPalColor(v16(3)), 3243520);
  EXPECT_EQ(eng::GetPalSymbolColor(v16(3)), 3243520);
  EXPECT_EQ(eng::GetPalStrands(v16(3)), 2);
  // The new threads take the next symbols after 33 and 34, one each.
  EXPECT_EQ(eng::GetPalSymbol(v16(3)), 35);
  EXPECT_EQ(eng::palInfo(3), "");
  EXPECT_EQ(eng::palNumber(4), "ANC      1");
  EXPECT_EQ(eng::GetPalSymbol(v16(4)), 36);
  EXPECT_EQ(box.lastAppended(), 4);
  EXPECT_EQ(box.list(1)->item(2)->checkState(), Qt::Unchecked) << "OK unticks every entry";
  // An append with room to spare and no repeated number shows no message.
  EXPECT_TRUE(prompter_->shown().empty());
}

TEST_F(ThreadBoxTest, With88ThreadsThreeTickedAppendTwoThenSaySo) {
  palette(88);
  ThreadBox box(catalogues_, *places_);
  // With 88 threads and four ticks, rows 0 and 1 fill places 89 and 90, and row 2 hits the limit;
  // the Anchor tick in list 2 is never tried.
  for (int row : {0, 1, 2}) tick(box.list(1), row);
  tick(box.list(2), 0);
  box.accept();
  EXPECT_EQ(eng::GetMaxPal(), 90);
  EXPECT_EQ(eng::palNumber(90), "DMC    321");
  EXPECT_EQ(shownTexts(), QStringList{Full}) << "said once; later lists are left alone";
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::Information);
}

TEST_F(ThreadBoxTest, ANumberAlreadyInThePaletteIsAskedAbout) {
  const struct {
    MsgAnswer answer;
    int threads;
  } cases[] = {{MsgAnswer::No, 1}, {MsgAnswer::Yes, 2}};
  for (const auto& c : cases) {
    palette(1);
    eng::setPalNumber(1, "DMC    310");
    prompter_->answer(c.answer);
    ThreadBox box(catalogues_, *places_);
    tick(box.list(1), 0);
    box.accept();
    EXPECT_EQ(eng::GetMaxPal(), c.threads);
    EXPECT_EQ(eng::palNumber(c.threads), "DMC    310");
  }
  // There is one question per case, so two in all, about the DMC entry whose number palette thread
  // 1 already holds.
  ASSERT_EQ(prompter_->shown().size(), 2u);
  EXPECT_EQ(prompter_->shown()[0].text,
            "The thread colour 'DMC    310'\nalready appears in the palette.\n"
            "Would you like to add it again?");
  EXPECT_EQ(prompter_->shown()[0].buttons, MsgButtons::YesNo);
}

TEST_F(ThreadBoxTest, CancelAddsNothing) {
  ThreadBox box(catalogues_, *places_);
  tick(box.list(1), 0);
  box.reject();
  EXPECT_EQ(eng::GetMaxPal(), 0);
  EXPECT_EQ(box.list(1)->item(0)->checkState(), Qt::Unchecked);
}

TEST_F(ThreadBoxTest, ScriptedTicksAndButtonsDriveTheBox) {
  // The actions are queued before the box exists and played when showModal runs it; an entry is
  // named by its text or its row, and "on" ticks it.
  prompter_->act({WindowAction::Tick, "DMC_List", "DMC    700 on"});
  prompter_->act({WindowAction::Tick, "ANC_List", "0 on"});
  prompter_->act({WindowAction::Press, "btnOK", {}});
  ThreadBox box(catalogues_, *places_);
  EXPECT_EQ(prompter().showModal(box), QDialog::Accepted);
  ASSERT_EQ(eng::GetMaxPal(), 2);
  EXPECT_EQ(eng::palNumber(1), "DMC    700");
  EXPECT_EQ(eng::palNumber(2), "ANC      1");

  prompter_->act({WindowAction::Tick, "DMC_List", "DMC    321 Red on"});
  // Cancel drops the queued tick, so the palette stays at two threads.
  prompter_->act({WindowAction::Press, "btnCancel", {}});
  ThreadBox again(catalogues_, *places_);
  EXPECT_EQ(prompter().showModal(again), QDialog::Rejected);
  EXPECT_EQ(eng::GetMaxPal(), 2);
}

TEST_F(ThreadBoxTest, TheFilterHidesEntriesWithoutMovingThem) {
  // "green" matches "Green" and "Bright Green" in any case, "310" matches only the black, and an
  // empty filter shows all four.
  const struct {
    const char* filter;
    std::vector<bool> hidden;
  } cases[] = {{"green", {true, true, false, false}},
               {"310", {false, true, true, true}},
               {"", {false, false, false, false}}};
  ThreadBox box(catalogues_, *places_);
  auto* find = box.findChild<QLineEdit*>("txtFind_DMC_List");
  ASSERT_NE(find, nullptr);
  for (const auto& c : cases) {
    find->setText(c.filter);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box.list(1)->item(i)->isHidden(), c.hidden[size_t(i)]);
  }
  // With the list filtered, row 2 is still DMC 699, so OK appends that thread and not the third
  // visible entry.
  find->setText("green");
  tick(box.list(1), 2);
  box.accept();
  EXPECT_EQ(eng::palNumber(1), "DMC    699") << "entry 2 is still thread 2";
}

// The shipped DMC catalogue stores B5200 as 5200 and puts the named
// whites first.
TEST_F(ThreadBoxTest, TheWhitesAreFoundByTheNamesTheMakerPrints) {
  // Five DMC rows: two named whites, the black, 5200, and a number that holds 5200 inside it.
  writeFile("THREADS/DMC.Threads",
            "\"DMC  BLANC\",\"White\",16317436\r\n\"DMC   ECRU\",\"Ecru\",14346992\r\n"
            "\"DMC    310\",\"Black\",0\r\n\"DMC   5200\",\"Snow White\",16777215\r\n"
            "\"DMC  15200\",\"Not it\",0\r\n\"STOP\",\"\",0\r\n");
  catalogues_.load(*places_);
  // B5200 in any case finds only row 3 through its stored prefix, while plain 5200 matches rows 3
  // and 4 as a substring, since "DMC  15200" contains it.
  const struct {
    const char* filter;
    std::vector<bool> shown;
  } cases[] = {{"B5200", {false, false, false, true, false}},
               {"b5200", {false, false, false, true, false}},
               {"Blanc", {true, false, false, false, false}},
               {"ecru", {false, true, false, false, false}},
               {"5200", {false, false, false, true, true}}};
  ThreadBox box(catalogues_, *places_);
  auto* find = box.findChild<QLineEdit*>("txtFind_DMC_List");
  ASSERT_NE(find, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    find->setText(c.filter);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(!box.list(1)->item(i)->isHidden(), c.shown[size_t(i)]) << i;
  }
}

// Each catalogue's tab shows its whole name inside the box, in the default
// font and in a larger one.
TEST_F(ThreadBoxTest, EveryTabShowsWhole) {
  // A size of 0 keeps the default font, and 20 points widens every tab, which the box must follow.
  for (int points : {0, 20}) {
    SCOPED_TRACE(points);
    ThreadBox box(catalogues_, *places_);
    if (points > 0) {
      QFont larger = box.font();
      larger.setPointSize(points);
      box.setFont(larger);
    }
    // The box is shown and pending events are run so the tab bar lays out its tabs before their
    // rects are read.
    box.show();
    QApplication::processEvents();
    const QTabBar* tabs = box.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), CatalogueCount);
    for (int i = 0; i < tabs->count(); ++i) {
      const QRect tab = tabs->tabRect(i);
      // Each tab is at least as wide as its text and ends inside both the box and the tab bar, so
      // no name is cut or scrolled away.
      EXPECT_GE(tab.width(), QFontMetrics(tabs->font()).horizontalAdvance(tabs->tabText(i)))
          << tabs->tabText(i).toStdString();
      EXPECT_LE(tabs->mapTo(&box, tab.topRight()).x(), box.width())
          << tabs->tabText(i).toStdString();
      EXPECT_LE(tab.right(), tabs->width()) << tabs->tabText(i).toStdString();
    }
  }
}

TEST_F(ThreadBoxTest, AnEmptyTabSaysWhereAUsersListGoes) {
  ThreadBox box(catalogues_, *places_);
  // No Appleton file was written, so its page carries the note naming where a user's own file
  // goes.
  auto* empty = box.findChild<QLabel*>("lblEmpty_APP_List");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->text().contains(places_->writable() + "THREADS/Appleton_Wool.Threads"));
  EXPECT_EQ(box.findChild<QLabel*>("lblEmpty_DMC_List"), nullptr);
}

TEST_F(ThreadBoxTest, ACutCatalogueSaysHowManyEntriesWereLeftOut) {
  // The 11-character number is over the length limit and is dropped, so only "P1" reaches list 6
  // and the note reports one skipped entry.
  writeFile("THREADS/Paterna_Wool.Threads",
            "\"12345678901\",\"long\",0\r\n\"P1\",\"ok\",0\r\n\"STOP\",\"\",0\r\n");
  catalogues_.load(*places_);
  ThreadBox box(catalogues_, *places_);
  auto* skipped = box.findChild<QLabel*>("lblSkipped_PAT_LIST");
  ASSERT_NE(skipped, nullptr);
  EXPECT_TRUE(skipped->text().startsWith("1 of the entries in ")) << skipped->text().toStdString();
  EXPECT_EQ(box.list(6)->count(), 1);
}

}  // namespace
}  // namespace wz::test
