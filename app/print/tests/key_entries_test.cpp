/*
 * Checks the functions that build key entries from the design. countedKeyEntries counts stitches,
 * knots and backstitch length inside a print area. usedKeyEntries lists the threads a design uses.
 * selectionPrintArea turns a dragged selection into an ordered area clipped to the design. The
 * fixture resets the engine to a 20 by 20 design and fills a three-thread palette derived from the
 * index, so expectations can be read off the index.
 */
#include "key_entries.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "back_stitches.h"
#include "design_engine.h"
#include "engine.h"
#include "french_knots.h"
#include "palette.h"

namespace wz::test {
namespace {

class KeyEntriesTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    eng::InitArray();
    eng::setBounds(20, 20);
    design::Palette& palette = design::palette();
    palette.setCount(3);
    for (int i = 1; i <= 3; ++i) {
      design::Thread t;
      // Thread i gets number Ti, colour i, symbol 40 + i and i strands, so thread 1 has symbol 41.
      t.number = QStringLiteral("T%1").arg(i);
      t.colour = i;
      t.symbol = int16_t(40 + i);
      t.strands = int16_t(i);
      palette.setThread(i, t);
    }
  }
  BackStitches lines_;
  FrenchKnots knots_;
};

TEST_F(KeyEntriesTest, CountsAreTakenOverTheAreaAndItsClosingLines) {
  eng::setFull(2, 3, 1);
  eng::setFull(3, 3, 1);
  // A half-square cell: colour 1 and colour 2 each get one half stitch, and neither full count
  // changes.
  eng::setColor1(3, 4, 1);
  eng::setColor2(3, 4, 2);
  eng::setDirection(3, 4, 1);
  eng::setFull(9, 9, 2);             // outside the area
  knots_.Add({}, 4.0f, 5.0f, 2, 0);  // on the line after the last column
  knots_.Add({}, 5.0f, 5.0f, 2, 0);  // beyond it
  lines_.Add({}, 2, 3, 2, 5, 3);     // two cells long
  // The area spans columns 2 to 3 and rows 3 to 4 inclusive. The knot at x 4.0 sits on the
  // right-hand closing line and is counted, while the one at 5.0 is not.
  const auto entries = print::countedKeyEntries(lines_, knots_, 14, print::PrintArea{2, 3, 3, 4});
  // There is one entry per palette thread, whether or not it has counts.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].number, "T1");
  EXPECT_EQ(entries[0].strands, 1);
  EXPECT_EQ(entries[0].symbol, 41);
  EXPECT_EQ(entries[0].full, 2);
  EXPECT_EQ(entries[0].half, 1);
  EXPECT_EQ(entries[1].full, 0);
  EXPECT_EQ(entries[1].half, 1);
  EXPECT_EQ(entries[1].knots, 1);
  // Thread 3's line runs two cells, which is 2/14 inch at 14 per inch.
  EXPECT_NEAR(entries[2].backstitchInches, 2 / 14.0 * 1.4, 1e-4);
  const auto uncounted = print::countedKeyEntries(lines_, knots_, 14, std::nullopt);
  EXPECT_EQ(uncounted.at(0).full, 0) << "no area, no counts";
}

TEST_F(KeyEntriesTest, TheUsedThreadsComeFromCellsLinesAndKnots) {
  eng::setFull(0, 0, 3);
  knots_.Add({}, 4.0f, 5.0f, 1, -1);
  // A thread number outside the palette is dropped rather than listed.
  knots_.Add({}, 4.0f, 5.0f, 77, 0);  // names no thread
  const auto used = print::usedKeyEntries(lines_, knots_);
  ASSERT_EQ(used.size(), 2u);
  EXPECT_EQ(used[0].index, 1);
  // The cells give thread 3 and the knot gives thread 1; the list comes back in index order.
  EXPECT_EQ(used[1].index, 3);
}

TEST_F(KeyEntriesTest, ASelectionIsPutInOrderAndKeptInsideTheDesign) {
  struct Case {
    int L, T, R, B;
    std::optional<print::PrintArea> area;
  };
  // The second corner is exclusive and is stepped back one before the corners are sorted. So 2,3
  // to 6,8 becomes 2,3 to 5,7, while 6,8 to 2,3 steps 2,3 back to 1,2 and gives 1,2 to 6,8. A
  // selection running past the 20 by 20 design is clipped to 19, and one wholly outside gives no
  // area.
  const Case cases[] = {{2, 3, 6, 8, print::PrintArea{2, 3, 5, 7}},
                        {6, 8, 2, 3, print::PrintArea{1, 2, 6, 8}},
                        {15, 15, 40, 30, print::PrintArea{15, 15, 19, 19}},
                        {25, 25, 30, 30, std::nullopt}};
  for (const Case& c : cases) {
    const auto area = print::selectionPrintArea(c.L, c.T, c.R, c.B);
    ASSERT_EQ(area.has_value(), c.area.has_value()) << c.L << "," << c.T;
    if (!area) continue;
    EXPECT_EQ(area->left, c.area->left);
    EXPECT_EQ(area->top, c.area->top);
    EXPECT_EQ(area->right, c.area->right);
    EXPECT_EQ(area->bottom, c.area->bottom);
  }
}

}  // namespace
}  // namespace wz::test
