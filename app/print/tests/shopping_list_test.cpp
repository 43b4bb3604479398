/*
 * Checks the thread arithmetic of threadNeed at a given count: strand length, starts, metres,
 * skeins and whole skeins to buy. It also checks which makers have a known skein length, the table
 * that shoppingTable builds from key entries, and where drawFullKey puts the list on the key
 * pages.
 */
#include "shopping_list.h"

#include <gtest/gtest.h>

#include "full_key.h"
#include "recorded_texts.h"

namespace wz::print {
namespace {

// Only the full-cross count and strands are set; every other stitch count is 0.
KeyEntry thread(const QString& number, int full, int strands) {
  return {1, 0, 0, 'A', number, "Thread", "", strands, full, 0, 0, 0, 0};
}

TEST(ShoppingList, AThousandCrossesInTwoStrandsAtFourteenCount) {
  // 1000 crosses in two strands at 14 count need 19.23 m of strand and 26 starts, 23.13 m in all.
  // 23.13 / 48 m per skein gives 0.48 skeins, so one skein is bought.
  const ThreadNeed n = threadNeed(thread("DMC    310", 1000, 2), 14);
  EXPECT_NEAR(n.strandCm * 2 / 100, 19.23, 0.005);
  EXPECT_EQ(n.starts, 26);
  EXPECT_NEAR(n.metres, 23.13, 0.005);
  ASSERT_TRUE(n.skeins);
  EXPECT_NEAR(*n.skeins, 0.48, 0.005);
  EXPECT_EQ(n.toBuy, 1);
}

TEST(ShoppingList, EveryKindOfStitchTakesItsShare) {
  struct Case {
    KeyEntry entry;
    double strandCm;
  };
  // Each case sets one count after the full crosses, and the strand length grows in step with it.
  // Only the first case scales with the cell pitch; the others take a fixed 2.54 × 2, 1.5 and 1 cm
  // per unit.
  const double pitch = 2.54 / 14;
  const Case cases[] = {
      {{1, 0, 0, 'A', "DMC 1", "", "", 1, 0, 10, 0, 0, 0}, 10 * 2.65 * pitch},
      {{1, 0, 0, 'A', "DMC 1", "", "", 1, 0, 0, 0, 0, 10}, 10 * 2.54 * 2},
      {{1, 0, 0, 'A', "DMC 1", "", "", 1, 0, 0, 4, 0, 0}, 4 * 1.5},
      {{1, 0, 0, 'A', "MHB  00557", "", "", 1, 0, 0, 0, 12, 0}, 12 * 1.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(threadNeed(c.entry, 14).strandCm, c.strandCm, 1e-9);
}

TEST(ShoppingList, SkeinsOnlyForMakersWhoseSkeinIsKnown) {
  struct Case {
    QString number;
    std::optional<double> metres;
  };
  // Only three makers have a skein length (48, 48 and 60 m). Every other maker key, and a custom
  // number, gives no value.
  const Case cases[] = {{"DMC    310", 48.0}, {"ANC    403", 48.0}, {"MAD   2400", 60.0},
                        {"JPC   8403", {}},   {"DMW  BLANC", {}},   {"APP    991", {}},
                        {"MHB  00557", {}},   {"Custom 12", {}}};
  for (const Case& c : cases)
    EXPECT_EQ(usableSkeinMetres(c.number), c.metres) << c.number.toStdString();
}

TEST(ShoppingList, TableRowsGiveMetresSkeinsAndWholeSkeinsToBuy) {
  const std::vector<KeyEntry> entries = {thread("DMC    310", 1000, 2),
                                         thread("MAD   2400", 5000, 3),
                                         thread("JPC   8403", 100, 2), thread("DMC    321", 0, 2)};
  const PrintTable t = shoppingTable(entries, 14);
  EXPECT_EQ(t.header, QStringList({"Number", "Name", "Strands", "Metres", "Skeins", "To buy"}));
  ASSERT_EQ(t.rows.size(), 3u) << "an unused thread is not bought";
  // Skeins are shown to one decimal, so 0.48 appears as "0.5".
  EXPECT_EQ(t.rows[0].cells, QStringList({"DMC    310", "Thread", "2", "23.13", "0.5", "1"}));
  // 5,000 crosses in three strands: 144.24 m of strand and 129 starts, 173.26 m.
  EXPECT_EQ(t.rows[1].cells.mid(3), QStringList({"173.26", "2.9", "3"}));
  // With no known skein length, both Skeins and To buy show a dash.
  EXPECT_EQ(t.rows[2].cells.mid(4), QStringList({"—", "—"}));
}

TEST(ShoppingList, FollowsTheKeyTablesOnTheKeyPages) {
  FullKey key;
  key.width = key.height = 40;
  key.entries = {thread("DMC    310", 1000, 2)};
  key.entries[0].beads = 3;
  PrintDocument doc;
  doc.startDoc();
  drawFullKey(doc, key);
  doc.endDoc();
  // Page 1 of the recorded key holds the shopping list after the "Beads" table, with the six
  // header cells right after the title.
  const QStringList texts = test::textsOf(doc.recordedPage(1));
  const qsizetype list = texts.indexOf(shoppingListTitle());
  ASSERT_GT(list, texts.indexOf("Beads"));
  EXPECT_EQ(texts.mid(list + 1, 6),
            QStringList({"Number", "Name", "Strands", "Metres", "Skeins", "To buy"}));
  EXPECT_TRUE(texts.mid(list).contains("23.19")) << "three beads take 3 cm of each strand";
}

}  // namespace
}  // namespace wz::print
