/*
 * Checks the packed palette: a 2-byte thread count followed by 341-byte records that hold the
 * colour, symbol, symbol colour, strands, number, name, info and an in-use byte. The tests use the
 * setters and getters, saved bytes, marking passes over the design, colour removal with its
 * renumbering of both grids, and colour distance.
 */
#include <cstring>

#include "engine_fixture.h"

namespace wz::test {
namespace {

class PaletteTest : public EngineTest {};

std::string palNumber(int i) {
  char buffer[50];
  // The returned length marks where the text ends, so the buffer does not need a terminator to be
  // read.
  return std::string(buffer, eng::GetPalNumber(v16(i), buffer));
}

std::string palInfo(int i) {
  char buffer[256];
  return std::string(buffer, eng::GetPalInfo(v16(i), buffer));
}

TEST_F(PaletteTest, EveryFieldLandsAtItsOffsetInThePackedBlock) {
  // The value 0x1234 is accepted as it stands, which makes the count's byte order visible in the
  // file.
  eng::SetMaxPal(v16(0x1234));
  eng::SetPalColor(v16(7), v32(0x00112233));
  eng::SetPalSymbol(v16(7), v16(0x4142));
  eng::SetPalSymbolColor(v16(7), v32(0x00445566));
  eng::SetPalStrands(v16(7), v16(3));
  eng::SetPalNumber(v16(7), "310");
  eng::SetPalName(v16(7), "Black");
  eng::SetPalInfo(v16(7), "Info text");
  eng::SetInUseThis(v16(7));
  eng::SetBounds(v16(10), v16(10));
  eng::SetFull(v16(0), v16(0), v16(7));

  const auto bytes = readBytes(saveChart("layout.chart", 8));
  // Header 8, then the 4-byte palette length.
  const std::size_t palette = 8 + 4;
  EXPECT_EQ(i32At(bytes, 8), 34102);
  EXPECT_EQ(bytes[palette] | bytes[palette + 1] << 8, 0x1234);
  // The record for index 7 begins at 2 + 341 × 7 = 2389 bytes into the palette.
  const std::size_t r = palette + 2 + 341 * 7;
  EXPECT_EQ(i32At(bytes, r + 0), 0x00112233);
  EXPECT_EQ(bytes[r + 4] | bytes[r + 5] << 8, 0x4142);
  EXPECT_EQ(i32At(bytes, r + 6), 0x00445566);
  EXPECT_EQ(i32At(bytes, r + 10), 3);
  EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[r + 14]), "310");
  EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[r + 34]), "Black");
  // The record is laid out as colour 4, symbol 2, symbol colour 4 and strands 4, so the number
  // starts at 14. The number takes 20 bytes and the name 50, so info starts at 84. Info takes 256
  // bytes, so the in-use byte is at 340.
  EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[r + 84]), "Info text");
  EXPECT_EQ(bytes[r + 340], 1);
  EXPECT_EQ(bytes[r + 341], 0) << "record 8 starts right after";
}

TEST_F(PaletteTest, SetPalStrandsClampsAndWritesBack) {
  struct Case {
    int16_t in, stored;
  } cases[] = {{0, 1}, {7, 3}, {-5, 1}, {2, 2}};
  for (Case c : cases) {
    int16_t n = c.in;
    eng::SetPalStrands(v16(4), &n);
    EXPECT_EQ(n, c.stored) << "asked " << c.in;
    EXPECT_EQ(eng::GetPalStrands(v16(4)), c.stored);
  }
}

TEST_F(PaletteTest, GetPalStrandsRepairsAZeroedRecordToTwo) {
  // Index 9 is zeroed by the fixture, and the read stores 2 into its record as well as returning
  // it.
  EXPECT_EQ(eng::GetPalStrands(v16(9)), 2);
  eng::SetBounds(v16(1), v16(1));
  eng::SetFull(v16(0), v16(0), v16(1));
  // A stitch is needed so that the save produces a block to inspect.
  const auto bytes = readBytes(saveChart("strands.chart", 4));
  EXPECT_EQ(i32At(bytes, 4 + 4 + 2 + 341 * 9 + 10), 2) << "the repair is stored";
}

TEST_F(PaletteTest, ClothColourAlsoSetsItsAlternativeColour) {
  eng::SetPalSymbolColor(v16(5), v32(0x0000FF));
  eng::SetPalColor(v16(0), v32(0xABCDEF));
  eng::SetPalColor(v16(5), v32(0x123456));
  // Index 0's alternative colour follows its cloth colour, while the one set earlier for index 5
  // is kept.
  EXPECT_EQ(eng::GetPalSymbolColor(v16(0)), 0xABCDEF);
  EXPECT_EQ(eng::GetPalSymbolColor(v16(5)), 0x0000FF);
  EXPECT_EQ(eng::GetPalColor(v16(5)), 0x123456);
}

TEST_F(PaletteTest, TextsAreCutToTheirFieldsAndReportTheirLength) {
  const std::string longText(300, 'x');
  eng::SetPalName(v16(1), longText.c_str());
  eng::SetPalNumber(v16(1), longText.c_str());
  eng::SetPalInfo(v16(1), longText.c_str());
  // Name, number and info keep 49, 19 and 255 characters, which is one less than their fields.
  EXPECT_EQ(palName(1), std::string(49, 'x'));
  EXPECT_EQ(palNumber(1), std::string(19, 'x'));
  EXPECT_EQ(palInfo(1), std::string(255, 'x'));

  char buffer[50];
  std::memset(buffer, 'z', sizeof buffer);
  eng::SetPalName(v16(2), "");
  EXPECT_EQ(eng::GetPalName(v16(2), buffer), 0);
  // Even an empty name gets its terminator written.
  EXPECT_EQ(buffer[0], '\0');
}

TEST_F(PaletteTest, MarkingPassSeesTheRowAndColumnJustOutsideTheDesign) {
  eng::SetMaxPal(v16(10));
  eng::SetBounds(v16(5), v16(5));
  // The design ends at (4, 4), and the pass still visits row and column 5.
  setCell(5, 5, {3, 4, 1});  // one outside the design's last cell
  setCell(6, 0, {6, 0, 0});  // beyond the pass
  eng::ClearInUse();
  eng::SetInUse();
  // Cell (5, 5) was checked, so colour 0 is marked, as any visited cell marks it.
  EXPECT_EQ(eng::GetInUse(v16(0)), 1) << "cloth is marked by any visited cell";
  EXPECT_EQ(eng::GetInUse(v16(3)), 1);
  EXPECT_EQ(eng::GetInUse(v16(4)), 1);
  EXPECT_EQ(eng::GetInUse(v16(6)), 0);
  eng::SetInUseThis(v16(6));
  EXPECT_EQ(eng::GetInUse(v16(6)), 1);
  eng::ClearInUse();
  EXPECT_EQ(eng::GetInUse(v16(3)), 0);
}

TEST_F(PaletteTest, RemovingColourThreeShiftsRecordsAndRenumbersBothGrids) {
  eng::SetMaxPal(v16(5));
  for (int i = 1; i <= 5; ++i) eng::SetPalName(v16(i), ("thread " + std::to_string(i)).c_str());
  eng::SetBounds(v16(10), v16(10));
  setCell(0, 0, {3, 0, 0});
  setCell(1, 0, {4, 0, 0});
  setCell(2, 0, {5, 3, 1});
  // Colour 3 is only in the second half here, and it has direction 2.
  setCell(3, 0, {0, 3, 2});  // the only stitched half is colour 3
  setCell(4, 0, {2, 0, 0});
  eng::Copy_To_Buffer();
  eng::RemoveCurrentColour(v16(3));

  EXPECT_EQ(eng::GetMaxPal(), 4);
  EXPECT_EQ(palName(3), "thread 4");
  EXPECT_EQ(palName(4), "thread 5");
  EXPECT_EQ(palName(5), "thread 5") << "the old top record stays";
  // Colour 3 becomes 0 and colours above it drop by one. Cell (2, 0) keeps direction 1 because its
  // first half is still stitched, while cell (3, 0) loses its direction.
  const CellBytes expected[] = {{0, 0, 0}, {3, 0, 0}, {4, 0, 1}, {0, 0, 0}, {2, 0, 0}};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(cellOf(x, 0), expected[x]) << "column " << x;

  eng::Restore();  // the undo copy's grid was renumbered too, its palette not
  for (int x = 0; x < 5; ++x) EXPECT_EQ(cellOf(x, 0), expected[x]) << "undo column " << x;
  // The undo copy's count stays 5 because its palette was not changed.
  EXPECT_EQ(eng::GetMaxPal(), 5);
}

TEST_F(PaletteTest, APaletteNeverShrinksBelowOneThread) {
  eng::SetMaxPal(v16(1));
  // With one thread, removing it leaves the count at 1.
  eng::RemoveCurrentColour(v16(1));
  EXPECT_EQ(eng::GetMaxPal(), 1);
}

TEST_F(PaletteTest, GetDiffSumsChannelDistancesAndReportsBrightnessOfTheSecond) {
  struct Case {
    int32_t a, b, diff, sum;
  } cases[] = {
      {0xFFFFFF, 0x000000, 765, 0},
      {0x102030, 0x102030, 0, 0x10 + 0x20 + 0x30},
      {0x000001, 0x0000FF, 254, 255},
      {0x00FF00, 0xFF0000, 510, 255},
  };
  for (const Case& c : cases) {
    int32_t sum = -1;
    EXPECT_EQ(eng::GetDiff(v32(c.a), v32(c.b), &sum), c.diff) << std::hex << c.a << " " << c.b;
    EXPECT_EQ(sum, c.sum);
  }
}

TEST_F(PaletteTest, IndicesOutsideThePaletteChangeAndReadNothing) {
  // These are one past the last record, a negative index and the largest 16-bit index.
  for (int i : {100, -1, 32767}) {
    eng::SetPalColor(v16(i), v32(0x123456));
    eng::SetPalName(v16(i), "x");
    int16_t n = 2;
    eng::SetPalStrands(v16(i), &n);
    eng::SetInUseThis(v16(i));
    EXPECT_EQ(eng::GetPalColor(v16(i)), 0);
    EXPECT_EQ(palName(i), "");
    EXPECT_EQ(eng::GetPalStrands(v16(i)), 0);
    EXPECT_EQ(eng::GetInUse(v16(i)), 0);
    eng::RemoveCurrentColour(v16(i));
  }
  // Record 99, the last index inside the palette, must not be touched by the writes to index 100.
  EXPECT_EQ(eng::GetPalColor(v16(99)), 0);
  // The fixture's count of 0 is left as it was by the removals of indices outside the palette.
  EXPECT_EQ(eng::GetMaxPal(), 0);
}

}  // namespace
}  // namespace wz::test
