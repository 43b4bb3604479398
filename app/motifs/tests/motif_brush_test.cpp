/*
 * Tests the conversion between the editor's brush (AreaBlock) and a Motif. They cover capturing a
 * brush, building a brush through a PaletteMatch, matching into a full palette, and loading a file
 * whose sizes include an extra row and column. block() is a 3 x 2 brush with two stitches, two
 * knots and two backstitches. Of the knots and backstitches, one of each lies beyond the brush's
 * edge lines.
 */
#include <gtest/gtest.h>

#include "area_buffer.h"
#include "motif.h"
#include "motif_palette.h"

namespace wz::motifs {
namespace {

using editor::AreaBlock;
using editor::AreaCell;

// Threads 1..n with number i, name Ti and RGB i * 100, all marked in use.
std::vector<Mot_Palette> palette(int n) {
  std::vector<Mot_Palette> p;
  for (int i = 1; i <= n; ++i)
    p.push_back({{}, QString::number(i), QStringLiteral("T%1").arg(i), i * 100, true});
  return p;
}

AreaBlock block() {
  AreaBlock b = AreaBlock::empty(3, 2);
  // at takes (row, column). Cell (0,0) is a full stitch of colour 1, and cell (1,1) has Color2 7
  // with direction 2.
  b.at(0, 0) = {1, 0, 0};
  b.at(1, 1) = {0, 7, 2};
  b.BufferKnots.Add({}, 3, 2, 2, -1);    // on the corner line: kept
  b.BufferKnots.Add({}, 3.5f, 1, 4, 0);  // beyond the right edge line: left out
  b.BufferBackStitches.Add({}, 0, 0, 3, 2, 3);
  b.BufferBackStitches.Add({}, 0, 0, 4, 2, 4);  // one end beyond: left out
  return b;
}

TEST(MotifBrushTest, CapturesTheBrushAtItsOwnSizeColumnByColumn) {
  Motif m;
  m.create_Motif(block(), palette(5));
  EXPECT_EQ(m.Width, 3);
  EXPECT_EQ(m.Height, 2);
  // Only filled cells become stitches, each with its column as X and its row as Y.
  EXPECT_EQ(m.Stitches, (std::vector<Mot_Stitch>{{{}, 0, 0, 1, 0, 0}, {{}, 1, 1, 0, 7, 2}}));
  EXPECT_EQ(m.Knots.count(), 1);
  EXPECT_EQ(m.Backstitches.count(), 1);
  // Lengthened to thread 7, which the brush uses; marks only for the brush's colours.
  ASSERT_EQ(m.Palette.size(), 7u);
  std::vector<bool> inUse;
  for (const Mot_Palette& p : m.Palette) inUse.push_back(p.InUse);
  // Colours 1 (stitch), 2 (knot), 3 (backstitch) and 7 (stitch) are used. Colour 4 belongs only to
  // items left out, so it stays unmarked.
  EXPECT_EQ(inUse, (std::vector<bool>{true, true, true, false, false, false, true}));
  Motif back;
  EXPECT_EQ(parseMotif(motifText(m), back), MotifRead::Ok) << "what is saved reads back";
  EXPECT_EQ(back, m);
}

TEST(MotifBrushTest, TheBrushTakesTheMappedColours) {
  Motif m;
  m.create_Motif(block(), palette(7));
  PaletteMatch match;
  // Every colour k maps to k + 10: stitch 1 becomes 11, knot 2 becomes 12, backstitch 3 becomes 13
  // and 7 becomes 17.
  for (int k = 1; k <= MaxMotifThreads; ++k) match.map[size_t(k)] = int16_t(k + 10);
  const AreaBlock b = m.create_Brush(match);
  EXPECT_EQ(b.w, 3);
  EXPECT_EQ(b.h, 2);
  EXPECT_EQ(b.at(0, 0), (AreaCell{11, 0, 0}));
  EXPECT_EQ(b.at(1, 1), (AreaCell{0, 17, 2}));
  EXPECT_EQ(b.at(0, 1), AreaCell{});
  EXPECT_EQ(b.BufferKnots.Item(1).ColorIndex, 12);
  EXPECT_EQ(b.BufferKnots.Item(1).IsBead, -1);
  EXPECT_EQ(b.BufferBackStitches.Item(1).ColorIndex, 13);
}

TEST(MotifBrushTest, AMotifIntoAFullPaletteTakesTheNearestThreads) {
  Motif m;
  m.create_Motif(block(), palette(7));
  m.Palette[0].Number = "new";
  m.Palette[0].RGB = 0x0000FF;
  std::vector<PaletteThreadRef> full;
  // The palette is full, so thread "new" cannot be added. Its 0x0000FF is at distance 1 from entry
  // 41 (0x0000FE), against 15 for 0x0000F0, so it maps to 41.
  for (int i = 0; i < MaxMotifThreads; ++i) full.push_back({QString::number(i + 1), i * 0x10});
  full[40].RGB = 0x0000FE;  // nearest to the new red
  const PaletteMatch match = matchMotifPalette(m.Palette, full);
  EXPECT_TRUE(match.paletteFull);
  const AreaBlock b = m.create_Brush(match);
  EXPECT_EQ(b.at(0, 0).Color1, 41);
  // Motif thread 7 has RGB 700, which no i * 0x10 equals, so its number "7" finds index 7.
  EXPECT_EQ(b.at(1, 1).Color2, 7) << "thread 7 is found by its number";
}

TEST(MotifBrushTest, AnOldMotifWithTheExtraRowAndColumnLoadsAsItIs) {
  // Older files hold one more column and row than the selection.
  Motif m;
  // A 4 x 3 motif with a stitch in the last column and row is kept at that size; the brush cell is
  // row 2, column 3.
  m.Width = 4;
  m.Height = 3;
  m.Stitches = {{{}, 3, 2, 1, 0, 0}};
  m.Palette = palette(1);
  PaletteMatch match;
  match.map[1] = 1;
  const AreaBlock b = m.create_Brush(match);
  EXPECT_EQ(b.w, 4);
  EXPECT_EQ(b.h, 3);
  EXPECT_EQ(b.at(2, 3), (AreaCell{1, 0, 0}));
}

}  // namespace
}  // namespace wz::motifs
