/*
 * Checks the palette sort in two steps: first exchangeOrder on its own against integer keys, then
 * sortPalette on a drawn design for each PaletteOrder. Each sort case builds its threads, draws a
 * design and records every entry and every cell's RGB colours. It then sorts and checks that
 * entries land in their expected places while each stitch still shows the same colour. Expected
 * orders give the old thread number at each new place, counting from place 1.
 */
#include "palette_sort.h"

#include <gtest/gtest.h>

#include <map>

#include "palette_fixture.h"
#include "platform/rgb.h"

namespace wz::test {
namespace {

using palette::PaletteOrder;
using platform::rgb;

struct ExchangeCase {
  std::vector<int> keys;  // thread k's key at k - 1
  // The leading 0 that exchangeOrder returns is added by the test, not listed here.
  std::vector<int> order;
};

class ExchangeOrderTest : public ::testing::TestWithParam<ExchangeCase> {};

// Descending with equal keys exchanged, as the sort by usage compares.
TEST_P(ExchangeOrderTest, KeepsTheExchangePattern) {
  const auto& keys = GetParam().keys;
  // Threads are numbered from 1, so a key sits at a - 1. With >=, equal keys count as in order,
  // yet the cases show ties come out reversed: {1, 1, 1, 1} gives 4, 3, 2, 1.
  const auto order = palette::exchangeOrder(int(keys.size()), [&keys](int a, int b) {
    return keys[std::size_t(a - 1)] >= keys[std::size_t(b - 1)];
  });
  // exchangeOrder's result starts with an unused place 0, so an empty key list yields just {0}.
  std::vector<int> expected{0};
  expected.insert(expected.end(), GetParam().order.begin(), GetParam().order.end());
  EXPECT_EQ(order, expected);
}

// {5, 9, 5}: thread 2 (key 9) comes first, then the tied threads 3 and 1 swapped.
INSTANTIATE_TEST_SUITE_P(Ties, ExchangeOrderTest,
                         ::testing::Values(ExchangeCase{{5, 9, 5}, {2, 3, 1}},
                                           ExchangeCase{{1, 1, 1, 1}, {4, 3, 2, 1}},
                                           ExchangeCase{{1, 2, 3}, {3, 2, 1}},
                                           ExchangeCase{{7}, {1}}, ExchangeCase{{}, {}}));

struct SortCase {
  const char* name;
  PaletteOrder kind;
  std::vector<TestThread> threads;
  std::vector<int> fullCounts;  // full stitches of thread k at k - 1
  std::vector<int> order;       // old thread at each new place
};

class PaletteSortTest : public PaletteTest, public ::testing::WithParamInterface<SortCase> {
 protected:
  // Thread k's full stitches along row k; a split cell, a backstitch and a
  // knot in other threads; a cell naming a colour beyond the palette.
  void drawDesign(const std::vector<int>& counts) {
    // Row k + 1 holds counts[k] full stitches of thread k + 1 from column 0, so usage follows
    // fullCounts.
    for (std::size_t k = 0; k < counts.size(); ++k)
      for (int x = 0; x < counts[k]; ++x) eng::setFull(x, int(k) + 1, int(k) + 1);
    eng::setColor1(15, 0, 1);
    eng::setColor2(15, 0, 3);
    eng::setDirection(15, 0, 1);
    // The backstitch is in thread 3 and the knot in thread 2, the colours read back later as
    // lineColour and knotColour.
    editor_.doc.DesignBackStitches.Add({}, 1, 1, 2, 2, 3);
    editor_.doc.DesignFrenchKnots.Add({}, 3, 3, 2, 0);
    // The limit is raised to 50 only while colour 40 is written into cell (19, 19), then restored,
    // so that cell holds an index past the palette.
    int16_t wide = 50, n = static_cast<int16_t>(eng::maxPal());
    eng::SetMaxPal(&wide);
    eng::setFull(19, 19, 40);
    eng::SetMaxPal(&n);
  }
  std::map<std::pair<int, int>, std::pair<int32_t, int32_t>> cellColours() {
    std::map<std::pair<int, int>, std::pair<int32_t, int32_t>> colours;
    // Stops at 18 so the out-of-palette cell (19, 19) never reaches palColor; it is checked by
    // index at the end.
    for (int x = 0; x < 19; ++x)
      for (int y = 0; y < 19; ++y) {
        const eng::Cell c = eng::cell(x, y);
        // Colours are kept, not indices, so the map stays equal only if each cell's indices were
        // renumbered with their threads.
        colours[{x, y}] = {eng::palColor(c.Color1), eng::palColor(c.Color2)};
      }
    return colours;
  }
};

TEST_P(PaletteSortTest, MovesEverythingWithItsThread) {
  const SortCase& t = GetParam();
  setThreads(t.threads);
  drawDesign(t.fullCounts);
  // Thread 2 is marked, current and the paste flag set, so the test can see each one follow the
  // thread or be reset.
  eng::SetInUseThis(eng::v16(2));
  editor_.tools.CurrentColour = 2;
  editor_.tools.bSomething_To_Paste = true;
  const auto cells = cellColours();
  const int32_t lineColour = eng::palColor(3), knotColour = eng::palColor(2);
  // A blank entry at place 0 lets before be indexed by old thread number.
  std::vector<palette::PaletteEntry> before{{}};
  for (int i = 1; i <= eng::maxPal(); ++i) before.push_back(palette::readEntry(i));

  palette::sortPalette(editor_, t.kind);

  for (std::size_t k = 1; k <= t.order.size(); ++k) {
    const palette::PaletteEntry e = palette::readEntry(int(k));
    const palette::PaletteEntry& was = before[std::size_t(t.order[k - 1])];
    EXPECT_EQ(e.Number, was.Number) << t.name << " place " << k;
    EXPECT_EQ(e.Info, was.Info);
    EXPECT_EQ(e.Strands, was.Strands);
    EXPECT_EQ(e.Symbol, was.Symbol);
    EXPECT_EQ(e.SymbolColor, was.SymbolColor);
    EXPECT_EQ(e.InUse, t.order[k - 1] == 2) << "the mark follows thread 2";
  }
  EXPECT_EQ(cellColours(), cells);
  EXPECT_EQ(eng::palColor(editor_.doc.DesignBackStitches.Item(1).ColorIndex), lineColour);
  EXPECT_EQ(eng::palColor(editor_.doc.DesignFrenchKnots.Item(1).ColorIndex), knotColour);
  // Compared by thread number, so the current colour must name thread 2's new place.
  EXPECT_EQ(eng::palNumber(editor_.tools.CurrentColour), before[2].Number);
  EXPECT_FALSE(editor_.tools.bSomething_To_Paste);
  EXPECT_EQ(eng::cell(19, 19).Color1, 40) << "a colour beyond the palette is left alone";
}

// "DMC    310" and "DMC   5200" first differ at a blank against '5'. Hue: R, W, G, B gives {1, 4,
// 3, 2}. In every order, tied entries come out reversed.
INSTANTIATE_TEST_SUITE_P(
    Orders, PaletteSortTest,
    ::testing::Values(
        SortCase{
            "usage", PaletteOrder::Usage, {{"A", 1}, {"B", 2}, {"C", 3}}, {5, 9, 5}, {2, 3, 1}},
        SortCase{"usage ties",
                 PaletteOrder::Usage,
                 {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}},
                 {2, 2, 2, 2},
                 {4, 3, 2, 1}},
        // A blank sorts before a digit.
        SortCase{"number",
                 PaletteOrder::Number,
                 {{"DMC   5200", 1}, {"ANC      1", 2}, {"DMC    310", 3}},
                 {1, 1, 1},
                 {2, 3, 1}},
        SortCase{"number ties",
                 PaletteOrder::Number,
                 {{"DMC    310", 1}, {"DMC    310", 2}, {"ANC      1", 3}},
                 {1, 1, 1},
                 {3, 2, 1}},
        // Reds first, blues last; a grey sorts in the red band.
        SortCase{"hue",
                 PaletteOrder::Hue,
                 {{"R", rgb(255, 0, 0)},
                  {"B", rgb(0, 0, 255)},
                  {"G", rgb(0, 255, 0)},
                  {"W", rgb(128, 128, 128)}},
                 {1, 1, 1, 1},
                 {1, 4, 3, 2}},
        SortCase{"hue ties",
                 PaletteOrder::Hue,
                 {{"B", rgb(0, 0, 255)}, {"R1", rgb(255, 0, 0)}, {"R2", rgb(255, 0, 0)}},
                 {1, 1, 1},
                 {3, 2, 1}}),
    [](const ::testing::TestParamInfo<SortCase>& p) {
      // Parameter names may only hold letters, digits and underscores, so blanks become
      // underscores.
      std::string name = p.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

}  // namespace
}  // namespace wz::test
