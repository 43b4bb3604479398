/*
 * Checks how matchMotifPalette fits a motif's threads into a palette: an exact colour is reused, a
 * thread whose own number is in the palette keeps that entry, a new in-use thread is appended and
 * listed in `added`, and an unused one maps to 0. When the palette is full, a thread takes the
 * nearest colour and `paletteFull` is set. `map` is indexed by motif thread from 1 and holds
 * palette positions counted from 1, with `map[0]` left at 0; the palette is passed by reference
 * and grows in place.
 */
#include "motif_palette.h"

#include <gtest/gtest.h>

namespace wz::motifs {
namespace {

// A motif thread with the given number and colour; the name is always "name" and the first member
// stays default.
Mot_Palette thread(const char* number, int32_t rgb, bool inUse = true) {
  return {{}, number, QStringLiteral("name"), rgb, inUse};
}

// MaxMotifThreads entries numbered "0" upwards; entry i has all three channels equal to i while i
// is below 256, so "5" is 0x050505 at position 6.
std::vector<PaletteThreadRef> fullPalette() {
  std::vector<PaletteThreadRef> p;
  for (int i = 0; i < MaxMotifThreads; ++i) p.push_back({QString::number(i), i * 0x10101});
  return p;
}

TEST(MotifPaletteTest, ThreadsThatExistAreMappedAndNothingIsAdded) {
  std::vector<PaletteThreadRef> palette = {{"310", 0}, {"321", 255}, {"820", 0xFF0000}};
  const PaletteMatch m = matchMotifPalette({thread("820", 0xFF0000), thread("310", 0)}, palette);
  EXPECT_TRUE(m.added.empty());
  EXPECT_EQ(palette.size(), 3u);
  EXPECT_EQ(m.map[0], 0);
  // "820" is the third palette entry, so it maps to 3.
  EXPECT_EQ(m.map[1], 3);
  EXPECT_EQ(m.map[2], 1);
  EXPECT_FALSE(m.paletteFull);
}

TEST(MotifPaletteTest, MatchingOrderColourThenNumberThenNewThread) {
  std::vector<PaletteThreadRef> palette = {{"1", 0x123456}, {"2", 0x123456}, {"3", 0x00FF00}};
  const std::vector<Mot_Palette> motif = {
      thread("9", 0x123456),          // same colour as two threads: the lower index
      thread("3", 0x00FE00),          // own number, colour edited: the same number
      thread("7", 0x0000FF),          // new: appended
      thread("8", 0x0000EE, false)};  // not used: neither added nor mapped
  const PaletteMatch m = matchMotifPalette(motif, palette);
  ASSERT_EQ(m.added.size(), 2u);  // "9" is added by its number, like any new thread
  EXPECT_EQ(m.added[0].Number, "9");
  EXPECT_EQ(m.added[1].Number, "7");
  EXPECT_EQ(m.map[1], 1);
  // Number "3" wins over the edited colour 0x00FE00.
  EXPECT_EQ(m.map[2], 3);
  // "9" is appended at 4, so "7" lands at 5.
  EXPECT_EQ(m.map[3], 5);
  EXPECT_EQ(m.map[4], 0);
}

TEST(MotifPaletteTest, AFullPaletteGivesTheNearestColourAndSaysSo) {
  std::vector<PaletteThreadRef> palette = fullPalette();
  const PaletteMatch m =
      matchMotifPalette({thread("new", 0x050505), thread("12", 12 * 0x10101)}, palette);
  EXPECT_TRUE(m.added.empty());
  EXPECT_TRUE(m.paletteFull);
  // Position 6 because the palette counts from 1 and "0" sits at 1.
  EXPECT_EQ(m.map[1], 6);   // 0x050505 is nearest thread "5", index 6
  EXPECT_EQ(m.map[2], 13);  // exact colour
  EXPECT_EQ(palette.size(), size_t(MaxMotifThreads));
}

TEST(MotifPaletteTest, AnEmptyPaletteTakesTheMotifsThreads) {
  std::vector<PaletteThreadRef> palette;
  const PaletteMatch m = matchMotifPalette({thread("a", 1), thread("b", 2)}, palette);
  EXPECT_EQ(m.added.size(), 2u);
  EXPECT_EQ(m.map[1], 1);
  EXPECT_EQ(m.map[2], 2);
}

}  // namespace
}  // namespace wz::motifs
