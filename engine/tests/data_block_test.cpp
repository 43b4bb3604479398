/*
 * Checks the chart block that SaveData appends and LoadData reads back. After a caller's header,
 * whose first four bytes give the block's offset, the block holds a little-endian palette length,
 * the palette bytes, a grid length and then whole 3000-byte columns. The tests build files with
 * saveChart or by hand with putI32. They then check the bytes, the sizes and what the grid and
 * palette hold after a load. Files that are cut short, damaged or hold wrong lengths must be
 * refused with 0 and leave the state unchanged.
 */
#include <filesystem>

#include "engine_fixture.h"

namespace wz::test {
namespace {

// A 2-byte thread count plus 34100 bytes, which is 100 of the 341-byte records that the palette
// layout test places.
constexpr std::size_t PaletteBlockBytes = 34102;

// Its helpers assume the palette part is the full PaletteBlockBytes, as every block the engine
// saves here has.
class DataBlockTest : public EngineTest {
 protected:
  // Grid bytes the block of a chart with an `header`-byte main part holds.
  static int32_t gridLengthOf(const std::vector<uint8_t>& chart, std::size_t header) {
    // The grid length follows the header, the 4-byte palette length and the palette. With header
    // 12 it is read at 12 + 4 + 34102 = 34118.
    return i32At(chart, header + 4 + PaletteBlockBytes);
  }

  // Gives a design with six threads, a name above them, a cloth colour, one in-use mark and
  // stitches in the first, a middle and the last column of a 60 x 50 design, so that a round trip
  // touches every part of the block.
  void fillSample() {
    eng::SetMaxPal(v16(6));
    eng::SetPalName(v16(6), "Spare above");
    eng::SetPalColor(v16(0), v32(0xF0F0F0));
    eng::SetInUseThis(v16(2));
    eng::SetBounds(v16(60), v16(50));
    setCell(0, 0, {1, 0, 0});
    setCell(12, 49, {2, 5, 1});
    setCell(59, 10, {0, 4, 2});
  }
};

// Each column is 1000 rows of 3 bytes, so 3000 bytes. The grid ends at the rightmost column with a
// stitch, whatever the row: x = 40 gives 41 columns, while y = 199 in column 0 still gives one
// whole column.
TEST_F(DataBlockTest, WritesColumnsUpToTheLastUsedOne) {
  struct Case {
    int x, y;
    int32_t gridBytes;
  } cases[] = {{0, 0, 3000}, {40, 0, 41 * 3000}, {0, 199, 3000}, {998, 5, 999 * 3000}};
  for (const Case& c : cases) {
    eng::InitArray();
    eng::SetBounds(v16(999), v16(999));
    eng::SetFull(v16(c.x), v16(c.y), v16(1));
    const auto chart = readBytes(saveChart("cols.chart", 12));
    // The palette part has its full length even though the palette was never set.
    EXPECT_EQ(i32At(chart, 12), 34102);
    EXPECT_EQ(gridLengthOf(chart, 12), c.gridBytes) << c.x << "," << c.y;
    // The header is followed by the two 4-byte lengths, the palette and the columns, and by
    // nothing else.
    EXPECT_EQ(chart.size(), 12 + 8 + PaletteBlockBytes + std::size_t(c.gridBytes));
  }
}

TEST_F(DataBlockTest, ColumnsAreStoredWholeInGridOrder) {
  eng::SetBounds(v16(50), v16(50));
  setCell(40, 0, {3, 4, 2});
  setCell(1, 999, {7, 0, 0});
  const auto chart = readBytes(saveChart("order.chart", 4));
  // Header 4, palette length 4, palette, grid length 4: column 0 starts here.
  const std::size_t grid = 4 + 4 + PaletteBlockBytes + 4;
  EXPECT_EQ(chart[grid + 40 * 3000 + 0], 3);
  EXPECT_EQ(chart[grid + 40 * 3000 + 1], 4);
  EXPECT_EQ(chart[grid + 40 * 3000 + 2], 2);
  // Cell (1, 999) sits at column 1's start plus 999 × 3, even though the bounds are only 50 rows.
  EXPECT_EQ(chart[grid + 1 * 3000 + 999 * 3], 7) << "rows are written whole";
}

// A palette with threads is saved even with no stitch, and the grid length is then 0.
TEST_F(DataBlockTest, ThreadsWithoutStitchesAreKeptInABlockWithNoColumns) {
  eng::SetBounds(v16(100), v16(100));
  eng::SetMaxPal(v16(2));
  eng::SetPalName(v16(2), "Second");
  const auto chart = readBytes(saveChart("threads.chart", 20));
  EXPECT_EQ(gridLengthOf(chart, 20), 0);
  ASSERT_EQ(chart.size(), 20 + 8 + PaletteBlockBytes);
  eng::SetPalName(v16(2), "changed");
  // The name changed after saving must come back from the file, which proves the palette part is
  // read.
  EXPECT_EQ(eng::LoadData(tempFile("threads.chart").c_str()), 1);
  EXPECT_EQ(palName(2), "Second");
}

// With no threads and no stitch, SaveData writes nothing, and the file stays the caller's 20-byte
// header.
TEST_F(DataBlockTest, AnEmptyDesignAppendsNothingAndLoadsEmpty) {
  eng::SetBounds(v16(100), v16(100));
  eng::SetMaxPal(v16(0));
  eng::SetPalName(v16(1), "Kept");
  const auto file = saveChart("empty.chart", 20);
  EXPECT_EQ(std::filesystem::file_size(file), 20u);
  setCell(3, 3, {1, 0, 0});
  // The offset points at the end of the file, so loading clears the grid, keeps the palette and
  // still succeeds.
  EXPECT_EQ(eng::LoadData(file.c_str()), 1);
  EXPECT_EQ(cellOf(3, 3), (CellBytes{0, 0, 0}));
  EXPECT_EQ(palName(1), "Kept") << "the palette keeps its contents";
}

TEST_F(DataBlockTest, RoundTripRestoresEveryCellAndTheWholePalette) {
  fillSample();
  // Removing colour 3 changes the stored cells: 5 becomes 4 and 4 becomes 3. It also drops the
  // count from 6 to 5, while record 6 keeps its name. The checks below expect these shifted
  // values.
  eng::RemoveCurrentColour(v16(3));
  const auto file = saveChart("round.chart", 30);
  const auto saved = readBytes(file);

  // Grid, count, a name, the in-use marks and the bounds are all changed, so each value checked
  // after loading must come from the file.
  eng::InitArray();
  eng::SetMaxPal(v16(90));
  eng::SetPalName(v16(6), "changed");
  eng::ClearInUse();
  eng::SetBounds(v16(7), v16(8));
  ASSERT_EQ(eng::LoadData(file.c_str()), 1);
  EXPECT_EQ(eng::GetBoundsX(), 7) << "bounds are the caller's";
  EXPECT_EQ(cellOf(0, 0), (CellBytes{1, 0, 0}));
  EXPECT_EQ(cellOf(12, 49), (CellBytes{2, 4, 1}));
  EXPECT_EQ(cellOf(59, 10), (CellBytes{0, 3, 2}));
  EXPECT_EQ(eng::GetMaxPal(), 5);
  EXPECT_EQ(palName(6), "Spare above");
  EXPECT_EQ(eng::GetInUse(v16(2)), 1);
  EXPECT_EQ(eng::GetPalColor(v16(0)), 0xF0F0F0);

  // Saved again, the block is byte for byte the same.
  eng::SetBounds(v16(60), v16(50));
  // The same bounds are given again, so the second save must reproduce the whole file, header
  // filler included.
  EXPECT_EQ(readBytes(saveChart("again.chart", 30)), saved);
}

TEST_F(DataBlockTest, AnOffsetAtOrPastTheEndLoadsAnEmptyGridAndKeepsThePalette) {
  // The file is 16 bytes: 16 points just at its end, 17 one past it and 1 << 30 far past it.
  for (int32_t offset : {16, 17, 1 << 30}) {
    std::vector<uint8_t> chart;
    putI32(chart, offset);
    chart.resize(16, 0);
    const auto file = tempFile("short.chart");
    writeBytes(file, chart);
    eng::SetPalName(v16(1), "Kept");
    setCell(3, 3, {1, 0, 0});
    EXPECT_EQ(eng::LoadData(file.c_str()), 1) << offset;
    EXPECT_EQ(cellOf(3, 3), (CellBytes{0, 0, 0}));
    EXPECT_EQ(palName(1), "Kept");
  }
}

// Damaged blocks are refused whole: the result is 0 and grid and palette stay
// as they were.
TEST_F(DataBlockTest, DamagedBlocksAreRejectedAndChangeNothing) {
  // Each case builds offset 4, a palette length, 34102 filler bytes with the thread count in the
  // first two, a grid length and 6000 bytes of stitches. Each file may then be cut to cutTo bytes.
  struct Case {
    const char* what;
    int32_t paletteLength;
    int32_t gridLength;
    std::size_t cutTo;  // 0: keep whole
    int16_t threads = 5;
  } cases[] = {
      {"palette too long", 34103, 0, 0},
      {"palette negative", -1, 0, 0},
      {"grid too long", 34102, 3'003'000, 0},
      {"grid negative", 34102, -3000, 0},
      {"grid not whole columns", 34102, 2999, 0},
      {"grid cut short", 34102, 6000, 4 + 4 + 34102 + 4 + 3000},
      {"palette cut short", 34102, 0, 4 + 4 + 100},
      {"grid length missing", 34102, 0, 4 + 4 + 34102 + 2},
      {"offset cut short", 34102, 0, 3},
      {"more threads than a palette holds", 34102, 3000, 0, 91},
      {"a thread count of 30000", 34102, 3000, 0, 30000},
      {"a negative thread count", 34102, 3000, 0, -5},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> chart;
    putI32(chart, 4);
    putI32(chart, c.paletteLength);
    chart.resize(chart.size() + 34102, 0x41);
    // The first palette bytes are the thread count, stored little-endian at file offsets 8 and 9.
    chart[8] = uint8_t(c.threads & 0xFF);
    chart[9] = uint8_t(uint16_t(c.threads) >> 8);
    putI32(chart, c.gridLength);
    chart.resize(chart.size() + 6000, 0x01);
    // For example, "grid cut short" claims 6000 grid bytes but keeps only 3000 after the length.
    if (c.cutTo) chart.resize(c.cutTo);
    const auto file = tempFile("bad.chart");
    writeBytes(file, chart);

    // The state is set just before each load so that any partial change would show in the checks.
    eng::SetMaxPal(v16(12));
    eng::SetPalName(v16(1), "Kept");
    setCell(3, 3, {1, 2, 1});
    EXPECT_EQ(eng::LoadData(file.c_str()), 0) << c.what;
    EXPECT_EQ(cellOf(3, 3), (CellBytes{1, 2, 1})) << c.what;
    EXPECT_EQ(eng::GetMaxPal(), 12) << c.what;
    EXPECT_EQ(palName(1), "Kept") << c.what;
  }
}

// A palette part of any length but the whole block's is refused, whatever
// follows it: it would keep part of the previous palette and could set the
// thread count from one byte.
TEST_F(DataBlockTest, APalettePartOfTheWrongLengthIsRejectedAndChangesNothing) {
  // Each length from 0 to one short of the full block is followed by a valid one-column grid. A
  // load that got as far as the grid would set cell (0, 0).
  for (const int32_t length : {0, 1, 2, 13, 34101}) {
    std::vector<uint8_t> chart;
    putI32(chart, 4);
    putI32(chart, length);
    chart.resize(chart.size() + std::size_t(length), 0);
    putI32(chart, 3000);
    chart.resize(chart.size() + 3000, 0x01);
    writeBytes(tempFile("short.chart"), chart);
    eng::SetMaxPal(v16(3));
    eng::SetPalName(v16(1), "Kept");
    setCell(3, 3, {1, 2, 1});
    EXPECT_EQ(eng::LoadData(tempFile("short.chart").c_str()), 0) << length;
    EXPECT_EQ(cellOf(0, 0), (CellBytes{0, 0, 0})) << length;
    EXPECT_EQ(cellOf(3, 3), (CellBytes{1, 2, 1})) << length;
    EXPECT_EQ(eng::GetMaxPal(), 3) << length;
    EXPECT_EQ(palName(1), "Kept") << length;
  }
  // The smallest such block: one palette byte that would set the count to 167.
  writeBytes(tempFile("tiny.chart"), {4, 0, 0, 0, 1, 0, 0, 0, 167, 0, 0, 0, 0});
  eng::SetMaxPal(v16(3));
  EXPECT_EQ(eng::LoadData(tempFile("tiny.chart").c_str()), 0);
  EXPECT_EQ(eng::GetMaxPal(), 3);
}

TEST_F(DataBlockTest, ANegativeOffsetOrAMissingFileFails) {
  std::vector<uint8_t> chart;
  putI32(chart, -4);
  chart.resize(64, 0);
  writeBytes(tempFile("neg.chart"), chart);
  EXPECT_EQ(eng::LoadData(tempFile("neg.chart").c_str()), 0);
  EXPECT_EQ(eng::LoadData(tempFile("absent.chart").c_str()), 0);
  // An empty name resolves to the test's own folder, which cannot be opened as a file.
  EXPECT_EQ(eng::LoadData(tempFile("").c_str()), 0) << "a folder is no chart";
}

// A valid block whose text fields are filled to the brim with no terminators.
TEST_F(DataBlockTest, PaletteTextsWithoutTerminatorsReadBackCutToTheirField) {
  std::vector<uint8_t> chart;
  putI32(chart, 4);
  putI32(chart, 34102);
  chart.resize(chart.size() + 34102, 'A');  // no terminator anywhere
  chart[8] = 5;                             // but a thread count a palette can hold
  chart[9] = 0;
  putI32(chart, 0);
  writeBytes(tempFile("noterm.chart"), chart);
  ASSERT_EQ(eng::LoadData(tempFile("noterm.chart").c_str()), 1);
  char name[50], number[50], info[256];
  // Read-back lengths are one less than the name, number and info fields of 50, 20 and 256 bytes,
  // leaving room for a terminator.
  EXPECT_EQ(eng::GetPalName(v16(3), name), 49);
  EXPECT_EQ(eng::GetPalNumber(v16(3), number), 19);
  EXPECT_EQ(eng::GetPalInfo(v16(3), info), 255);
  EXPECT_EQ(name[49], '\0');
}

TEST_F(DataBlockTest, SaveFailsOnAnUnwritablePlace) {
  eng::SetBounds(v16(5), v16(5));
  eng::SetFull(v16(0), v16(0), v16(1));
  // Saving into a folder that does not exist, or onto the folder itself, must report 0.
  EXPECT_EQ(eng::SaveData(tempFile("no/such/folder.chart").c_str()), 0);
  EXPECT_EQ(eng::SaveData(tempFile("").c_str()), 0);
}

TEST_F(DataBlockTest, BoundsBeyondTheGridStayInsideIt) {
  eng::SetBounds(v16(30000), v16(30000));
  eng::SetFull(v16(999), v16(0), v16(1));
  const auto chart = readBytes(saveChart("huge.chart", 4));
  // Column 999 holds the stitch, but columns 0 to 998 are written and column 999 is not.
  EXPECT_EQ(gridLengthOf(chart, 4), 999 * 3000) << "at most 999 columns are written";
  // Both passes run with bounds far beyond the grid, so they must limit their walk to the grid's
  // cells.
  eng::SetInUse();
  eng::EraseOneColour(v16(1));
}

}  // namespace
}  // namespace wz::test

namespace wz::test {
namespace {

// Whatever bytes a chart holds, loading it reads inside the file and writes
// inside the blocks (the sanitizer build checks the second half).
TEST_F(DataBlockTest, AnyDamageToAChartIsSurvived) {
  // A valid block with stitches and palette entries is the starting point for every damaged copy.
  fillSample();
  const auto good = readBytes(saveChart("good.chart", 8));
  // A fixed seed makes every run try the same 300 damaged files.
  std::srand(7);
  for (int round = 0; round < 300; ++round) {
    auto bad = good;
    const int edits = 1 + std::rand() % 4;
    for (int e = 0; e < edits; ++e) {
      // Mostly the offset and the two lengths, where damage matters most.
      const std::size_t hot[] = {0, 1, 2, 3, 8, 9, 10, 11, 12 + 34102, 13 + 34102, 15 + 34102};
      const std::size_t at = std::rand() % 2 ? hot[std::rand() % 11] : std::rand() % bad.size();
      bad[at] = uint8_t(std::rand());
    }
    // One round in three also cuts the file to a random shorter length, possibly to nothing.
    if (std::rand() % 3 == 0) bad.resize(std::rand() % bad.size());
    writeBytes(tempFile("fuzzed.chart"), bad);
    const int32_t result = eng::LoadData(tempFile("fuzzed.chart").c_str());
    // Any result other than a clean accept or refuse fails the test.
    EXPECT_TRUE(result == 0 || result == 1);
  }
}

}  // namespace
}  // namespace wz::test
