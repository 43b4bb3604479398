/*
 * Tests the design palette through its own calls and through the engine functions that read the
 * same store. They cover how fields come back after writing and how long text is cut, the cloth at
 * index zero, the thread look, the append limit and the symbol chosen for a new thread. They also
 * cover how removing a thread renumbers cells, how used colours are marked, and how change
 * announcements are grouped by bursts. The palette is one shared object, so each test sets the
 * count it needs before writing threads.
 */
#include "palette.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app_fixture.h"
#include "back_stitches.h"
#include "design_engine.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "french_knots.h"
#include "palette_events.h"
#include "thread_look.h"

namespace wz::test {
namespace {

using design::Thread;

// Only number, colour and symbol are set; every other field keeps the struct's defaults, so
// strands is 2.
Thread numbered(const QString& number, int32_t colour = 0, int16_t symbol = 0) {
  Thread t;
  t.number = number;
  t.colour = colour;
  t.symbol = symbol;
  return t;
}

class PaletteTest : public AppTest {
 protected:
  // Before each test the engine's array is initialised and its bounds are set to 20 by 20, so
  // every cell coordinate the tests use lies inside the design.
  void SetUp() override {
    AppTest::SetUp();
    eng::InitArray();
    eng::setBounds(20, 20);
  }
  // Threads 1..n numbered "T1", "T2", ...
  void setPlainThreads(int n) {
    // Thread i gets colour i * 1000 and symbol 40 + i. For example, thread 2 has colour 2000 and
    // symbol 42, which the thread-look test checks.
    pal_.setCount(n);
    for (int i = 1; i <= n; ++i)
      pal_.setThread(i, numbered(QStringLiteral("T%1").arg(i), i * 1000, int16_t(40 + i)));
  }
  // Reads entries 1 to count in order; entry 0, the cloth, is left out.
  QStringList numbers() const {
    QStringList n;
    for (int i = 1; i <= pal_.count(); ++i) n << pal_.number(i);
    return n;
  }

  // A reference to the shared palette, so its state carries from one test to the next unless a
  // test resets it.
  design::Palette& pal_ = design::palette();
};

TEST_F(PaletteTest, EveryFieldComesBackAsWritten) {
  // The fields are given in declaration order: number, name, colour, symbol, symbolColour,
  // strands, comment. The text fields hold Latin-1 characters above 0x7F.
  const Thread written{QString::fromLatin1("DMC \xE9 3865"),
                       QString::fromLatin1("Gr\xFCn \xFF fonc\xE9"),
                       0x123456,
                       int16_t(0xB5),
                       0x654321,
                       3,
                       QString::fromLatin1("Laine \xC0 broder, \xA9 1998")};
  pal_.setCount(3);
  pal_.setThread(2, written);
  EXPECT_EQ(pal_.thread(2), written);
  // palName reading the same name shows that setThread writes the store the engine uses.
  EXPECT_EQ(eng::palName(2), written.name) << "the same record the engine reads";
  EXPECT_EQ(eng::GetPalSymbolColor(eng::v16(2)), 0x654321);
}

TEST_F(PaletteTest, FieldsAreKeptWithinWhatTheStoreHolds) {
  pal_.setCount(1);
  // Each text field is longer than what is kept: 30, 60 and 300 characters against 19, 49 and 255.
  // Strands 7 is above the range and reads back as 3.
  Thread t{QString(30, 'n'), QString(60, 'a'), 1, 2, 3, 7, QString(300, 'c')};
  pal_.setThread(1, t);
  const Thread read = pal_.thread(1);
  EXPECT_EQ(read.number, QString(19, 'n'));
  EXPECT_EQ(read.name, QString(49, 'a'));
  EXPECT_EQ(read.comment, QString(255, 'c'));
  EXPECT_EQ(read.strands, 3);
  // Strands 0 is below the 1 to 3 range and reads back as 1.
  t.strands = 0;
  pal_.setThread(1, t);
  EXPECT_EQ(pal_.strands(1), 1);
}

TEST_F(PaletteTest, TheClothColourIsIndexZeroWithItsAlternative) {
  // Setting the cloth colour sets both the main colour and the alternative colour of index 0.
  pal_.setClothColour(0x00FF00);
  EXPECT_EQ(pal_.clothColour(), 0x00FF00);
  EXPECT_EQ(pal_.symbolColour(0), 0x00FF00);
}

TEST_F(PaletteTest, TheThreadLookFollowsThePaletteColourAndSymbol) {
  setPlainThreads(2);
  const ThreadLook& look = design::threadLook();
  EXPECT_EQ(look.colour(2), 2000);
  EXPECT_EQ(look.symbol(2), 42);
  pal_.setColour(2, 0x0A0B0C);
  pal_.setSymbol(2, int16_t(0xE9));
  pal_.setSymbolColour(2, 0x111111);
  // setSymbolColour changed only the alternative colour, so the look still reports the main
  // colour. Thread 1 is untouched.
  EXPECT_EQ(look.colour(2), 0x0A0B0C) << "the colour, not the alternative one";
  EXPECT_EQ(look.symbol(2), 0xE9);
  EXPECT_EQ(look.colour(1), 1000);
}

TEST_F(PaletteTest, AppendingStopsAtTheLimit) {
  // Filling to MaxThreads - 1 leaves room for exactly one append, which returns the new index
  // MaxThreads.
  setPlainThreads(design::MaxThreads - 1);
  EXPECT_EQ(pal_.append(numbered(QStringLiteral("last"))), design::MaxThreads);
  EXPECT_EQ(pal_.number(design::MaxThreads), "last");
  // Past the limit, both append and appendNew return nullopt and the count stays the same.
  EXPECT_EQ(pal_.append(numbered(QStringLiteral("beyond"))), std::nullopt);
  EXPECT_EQ(pal_.appendNew(QStringLiteral("beyond"), {}, 0), std::nullopt);
  EXPECT_EQ(pal_.count(), design::MaxThreads);
  // An index past the limit reads as empty text.
  EXPECT_EQ(pal_.number(design::MaxThreads + 1), "") << "nothing written past the limit";
}

TEST_F(PaletteTest, ANewThreadTakesTheFirstFreeSymbolAndTwoStrands) {
  // Thread 1 now takes symbol 33, so 34 is the expected first free code. The new thread uses its
  // colour as its symbol colour too, has 2 strands and an empty comment.
  setPlainThreads(3);  // symbols 41, 42, 43
  pal_.setSymbol(1, 33);
  ASSERT_EQ(pal_.appendNew(QStringLiteral("310"), QStringLiteral("Black"), 0x0A0B0C), 4);
  EXPECT_EQ(pal_.thread(4), (Thread{QStringLiteral("310"), QStringLiteral("Black"), 0x0A0B0C, 34,
                                    0x0A0B0C, 2, QString()}));
}

TEST_F(PaletteTest, RemovingMovesHigherThreadsDownInPaletteAndCells) {
  setPlainThreads(4);
  // Cell (0,0) uses thread 2 and cell (1,0) uses thread 3. After thread 2 is removed, its cell
  // becomes empty and thread 3's cell is renumbered to 2, following the palette entries as they
  // shift down.
  eng::setFull(0, 0, 2);
  eng::setFull(1, 0, 3);
  pal_.remove(2);
  EXPECT_EQ(numbers(), QStringList({"T1", "T3", "T4"}));
  EXPECT_EQ(eng::cell(0, 0), eng::Cell{});
  EXPECT_EQ(eng::cell(1, 0).Color1, 2);
  // With a single thread left, remove(1) leaves the count at 1.
  setPlainThreads(1);
  pal_.remove(1);
  EXPECT_EQ(pal_.count(), 1) << "never below one thread";
}

TEST_F(PaletteTest, MarkingTakesCellsBackstitchesAndKnotsAndSkipsStrayIndices) {
  setPlainThreads(6);
  // Thread 6 is marked by hand here, and nothing uses it, so markUsedColours must clear the mark.
  pal_.setUsed(6);  // a stale mark goes
  eng::setFull(0, 0, 2);
  BackStitches backStitches;
  FrenchKnots knots;
  // The backstitch uses colour 4 and the knots use 5 and 120. Index 120 lies past the six threads,
  // so it is skipped rather than marked.
  backStitches.Add({}, 1, 1, 2, 2, 4);
  knots.Add({}, 3, 3, 5, -1);
  knots.Add({}, 4, 4, 120, 0);
  pal_.markUsedColours(backStitches, knots);
  // Index 0 is marked as well, because empty cells carry the cloth index.
  EXPECT_TRUE(pal_.isUsed(0)) << "the cloth, as any visited cell marks it";
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(pal_.thread(i).inUse, i == 2 || i == 4 || i == 5) << i;
  pal_.clearUsedMarks();
  EXPECT_FALSE(pal_.isUsed(2));
}

TEST_F(PaletteTest, EachChangeIsAnnouncedOnceAndABurstOnceAtItsEnd) {
  setPlainThreads(3);
  // The spy counts every paletteChanged emission.
  QSignalSpy announced(&design::paletteEvents(), &design::PaletteEvents::paletteChanged);
  pal_.setName(1, QStringLiteral("one"));
  pal_.setThread(2, pal_.thread(3));
  pal_.appendNew(QStringLiteral("310"), {}, 0);
  pal_.markUsedColours(BackStitches(), FrenchKnots());
  // Each of the four writes, markUsedColours included, gives exactly one announcement.
  EXPECT_EQ(announced.count(), 4);
  {
    // Inside nested bursts, the removal and the cloth change are held back. Only the end of the
    // outer burst sends a single announcement, which takes the count to 5.
    const design::PaletteBurst outer;
    pal_.remove(1);
    {
      const design::PaletteBurst inner;
      pal_.setClothColour(1);
    }
    EXPECT_EQ(announced.count(), 4) << "held while a burst lasts";
  }
  EXPECT_EQ(announced.count(), 5);
  (void)pal_.thread(1);
  (void)pal_.count();
  { const design::PaletteBurst unchanged; }
  EXPECT_EQ(announced.count(), 5) << "reads and an empty burst announce nothing";
}

}  // namespace
}  // namespace wz::test
