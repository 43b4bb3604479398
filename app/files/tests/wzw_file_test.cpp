// Old-format patterns: reading and checking them whole, mending what cannot
// be used, and finding their threads in a catalogue.
#include "wzw_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "thread_catalogue.h"
#include "wzw_bytes.h"
#include "wzw_threads.h"

namespace wz::test {
namespace {

// Three columns, two rows, two threads, something in every cell field.
WzwPattern sample() {
  // Two threads, 310 and 5200, with symbols 65 and 66; cells[2] is (2, 0) and cells[4] is (1, 1)
  // in this row-major 3-by-2 grid.
  WzwPattern p = wzwPattern(3, 2, {{310, 65}, {5200, 66}});
  p.holesPerInch = 18;
  p.cells[0] = {1, 0, 0, LeftEdge};
  p.cells[2] = {1, 2, 1, FallingDiagonal | RisingDiagonal};
  p.cells[4] = {2, 1, 2, TopEdge};
  return p;
}

TEST(WzwFile, AGoodPatternReadsBackAsLaidOut) {
  // A round trip: wzwBytes lays the pattern out and readWzw must give back an equal pattern.
  const WzwReading r = readWzw(wzwBytes(sample()));
  ASSERT_EQ(r.problem, WzwProblem::None);
  ASSERT_TRUE(r.pattern);
  EXPECT_EQ(*r.pattern, sample());
  // The two diagonal edge bits together read back as 12.
  EXPECT_EQ(r.pattern->cell(2, 0), (WzwCell{1, 2, 1, 12}));
  EXPECT_EQ(r.pattern->cell(1, 1), (WzwCell{2, 1, 2, 2}));
}

TEST(WzwFile, AFileCutAnywhereIsRefusedWhole) {
  WzwPattern p = wzwPattern(30, 20, {{310, 65}});  // longer than the shortest pattern
  const QByteArray whole = wzwBytes(p);
  ASSERT_GT(whole.size(), WzwMinimumBytes);
  // Every prefix shorter than the whole file, the empty one included, must be refused as Damaged
  // with no pattern.
  for (qsizetype length = 0; length < whole.size(); ++length) {
    const WzwReading r = readWzw(whole.left(length));
    ASSERT_EQ(r.problem, WzwProblem::Damaged) << length;
    ASSERT_FALSE(r.pattern) << length;
  }
  // Bytes after the last cell are left unread, so a longer file still reads.
  EXPECT_EQ(readWzw(whole + "more").problem, WzwProblem::None) << "trailing bytes are not read";
}

TEST(WzwFile, HeadsOutOfRangeAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int version, lastColumn, lastRow, colours;
    float hpi;
    WzwProblem problem;
  };
  // The version must be exactly 300, with 1 to 70 threads and last column and row 0..255. Holes
  // per inch must be a finite positive value below 200; 0.5 is accepted. 0 or -1 threads is
  // Damaged, while 71 or more is TooManyThreads.
  const Case cases[] = {
      {301, 0, 0, 1, 14, WzwProblem::BadVersion},
      {200, 0, 0, 1, 14, WzwProblem::BadVersion},
      {300, 0, 0, 71, 14, WzwProblem::TooManyThreads},
      {300, 0, 0, 32767, 14, WzwProblem::TooManyThreads},
      {300, 0, 0, 0, 14, WzwProblem::Damaged},
      {300, 0, 0, -1, 14, WzwProblem::Damaged},
      {300, -1, 0, 1, 14, WzwProblem::Damaged},
      {300, 0, -1, 1, 14, WzwProblem::Damaged},
      {300, 256, 0, 1, 14, WzwProblem::Damaged},
      {300, 0, 256, 1, 14, WzwProblem::Damaged},
      {300, 255, 255, 1, 14, WzwProblem::Damaged},  // too short for its cells
      {300, 0, 0, 1, 0, WzwProblem::Damaged},
      {300, 0, 0, 1, -14, WzwProblem::Damaged},
      {300, 0, 0, 1, nan, WzwProblem::Damaged},
      {300, 0, 0, 1, inf, WzwProblem::Damaged},
      {300, 0, 0, 1, 200, WzwProblem::Damaged},
      {300, 0, 0, 70, 14, WzwProblem::None},
      {300, 0, 0, 1, 0.5f, WzwProblem::None},
  };
  for (const Case& c : cases) {
    QByteArray bytes = wzwHead(c.version, c.lastColumn, c.lastRow, c.colours, c.hpi);
    // 400 zero bytes follow each head, so small heads are not refused for being short.
    bytes.append(QByteArray(400, '\0'));
    EXPECT_EQ(readWzw(bytes).problem, c.problem)
        << c.version << ' ' << c.lastColumn << ' ' << c.lastRow << ' ' << c.colours << ' ' << c.hpi;
  }
}

TEST(WzwFile, TheLargestPatternIsRead) {
  // 256 by 256 cells with 70 threads: the head's limits reached at once.
  const WzwReading r = readWzw(wzwBytes(wzwPattern(256, 256, std::vector<WzwThread>(70))));
  ASSERT_TRUE(r.pattern);
  EXPECT_EQ(r.pattern->cells.size(), 256u * 256u);
}

TEST(WzwFile, UnusableCellsAndSymbolsAreMended) {
  WzwPattern p = wzwPattern(4, 1, {{1, 300}, {2, -5}, {3, 255}});
  // There are three threads, so colour 4 or 255 is out of range; direction 3 is unknown; the top
  // four edge bits are unknown.
  p.cells = {{3, 3, 2, 0}, {4, 255, 0, 0}, {0, 1, 3, 0}, {2, 0, 255, 0xF0}};
  const WzwReading r = readWzw(wzwBytes(p));
  ASSERT_TRUE(r.pattern);
  EXPECT_EQ(r.pattern->cells[0], (WzwCell{3, 3, 2, 0}));
  // An out-of-range colour clears the whole cell, not only that colour.
  EXPECT_EQ(r.pattern->cells[1], (WzwCell{0, 0, 0, 0})) << "colours above the thread count";
  EXPECT_EQ(r.pattern->cells[2], (WzwCell{0, 1, 0, 0})) << "a direction the engine lacks";
  EXPECT_EQ(r.pattern->cells[3], (WzwCell{2, 0, 0, 0xF0})) << "unknown edge bits are kept, unused";
  // Symbols 300 and -5 become 0, while 255 is kept.
  EXPECT_EQ(r.pattern->threads[0].symbol, 0);
  EXPECT_EQ(r.pattern->threads[1].symbol, 0);
  EXPECT_EQ(r.pattern->threads[2].symbol, 255);
}

TEST(WzwFile, AMissingFileIsDamaged) {
  EXPECT_EQ(readWzwFile("/no/such/pattern.WZW").problem, WzwProblem::Damaged);
  // /dev/null opens but reads no bytes, which counts as Damaged like a missing file.
  EXPECT_EQ(readWzwFile("/dev/null").problem, WzwProblem::Damaged);
}

TEST(WzwThreads, KeysPadTheNumberAndReplaceThreeOldOnes) {
  struct Case {
    WzwMaker maker;
    int16_t number;
    const char* key;
  };
  // A key is the maker code plus the number right-justified to seven. Old DMC 1 and 0 stand for
  // 5200 and 310, and old Anchor 1 stands for 406. Other numbers, 0 for Anchor and Madeira and
  // negatives included, are padded as they are.
  const Case cases[] = {
      {WzwMaker::DMC, 310, "DMC    310"},   {WzwMaker::DMC, 1, "DMC   5200"},
      {WzwMaker::DMC, 0, "DMC    310"},     {WzwMaker::DMC, 5200, "DMC   5200"},
      {WzwMaker::DMC, 3865, "DMC   3865"},  {WzwMaker::Anchor, 1, "ANC    406"},
      {WzwMaker::Anchor, 0, "ANC      0"},  {WzwMaker::Anchor, 403, "ANC    403"},
      {WzwMaker::Madeira, 1, "MAD      1"}, {WzwMaker::Madeira, 0, "MAD      0"},
      {WzwMaker::DMC, -12, "DMC    -12"},
  };
  for (const Case& c : cases) EXPECT_EQ(wzwThreadKey(c.maker, c.number), c.key) << c.number;
  // Anchor 1 tries the replacement first, then the plain number; DMC's replaced numbers give only
  // the replacement.
  EXPECT_EQ(wzwThreadKeys(WzwMaker::Anchor, 1), QStringList({"ANC    406", "ANC      1"}));
  EXPECT_EQ(wzwThreadKeys(WzwMaker::DMC, 1), QStringList({"DMC   5200"}));
  EXPECT_EQ(wzwThreadKeys(WzwMaker::DMC, 0), QStringList({"DMC    310"}));
  EXPECT_EQ(wzwThreadKeys(WzwMaker::Anchor, 403), QStringList({"ANC    403"}));
  EXPECT_EQ(wzwCatalogueNumber(WzwMaker::DMC), 1);
  EXPECT_EQ(wzwCatalogueNumber(WzwMaker::Anchor), 2);
  EXPECT_EQ(wzwCatalogueNumber(WzwMaker::Madeira), 3);
}

TEST(WzwThreads, TheFirstMatchingEntryIsTaken) {
  ThreadCatalogue dmc;
  // 310 appears twice, and 5200's name has blanks around it.
  dmc.threads = {{"DMC    403", "Only at position 0", 1},
                 {"DMC   5200", "  Snow White ", 16777215},
                 {"DMC    310", "Black", 0},
                 {"DMC    310", "Second black", 5}};
  struct Case {
    const char* key;
    bool found;
    const char* number;
    const char* name;
    int32_t colour;
  };
  const Case cases[] = {
      {"DMC    310", true, "DMC    310", "Black", 0},
      {"DMC   5200", true, "DMC   5200", "Snow White", 16777215},
      {"DMC    403", true, "DMC    403", "Only at position 0", 1},
      {"DMC      1", false, "", "", 0},
  };
  for (const Case& c : cases) {
    const std::optional<FoundThread> f = findWzwThread(dmc, c.key);
    ASSERT_EQ(f.has_value(), c.found) << c.key;
    if (!f) continue;
    EXPECT_EQ(f->number, c.number);
    EXPECT_EQ(f->name, c.name);
    EXPECT_EQ(f->colour, c.colour);
  }
  // An empty catalogue finds nothing.
  EXPECT_FALSE(findWzwThread(ThreadCatalogue{}, "DMC    310"));
}

}  // namespace
}  // namespace wz::test
