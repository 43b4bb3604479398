/*
 * Tests matching a colour to its nearest catalogue thread and converting a palette to a catalogue.
 * Each test writes a small catalogue file and reads it back with readCatalogueFile, so the reader
 * is exercised along with the matching. The conversion tests check which fields change, and that
 * an empty catalogue leaves the palette as it was.
 */
#include "catalogue_conversion.h"

#include <gtest/gtest.h>

#include "palette_fixture.h"
#include "platform/rgb.h"
#include "thread_catalogue.h"

namespace wz::test {
namespace {

using platform::rgb;

// Written as a file and read back as the program reads catalogues.
ThreadCatalogue testCatalogue(const QString& path) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  // Six lines give five threads, because the STOP line ends the list. Red and Bright Red share one
  // colour, to test ties.
  f.write(
      "\"DMC    310\",\"Black\",0\r\n"
      "\"DMC    321\",\"Red\",255\r\n"
      "\"DMC    666\",\"Bright Red\",255\r\n"
      "\"DMC    797\",\"Royal Blue\",16711680\r\n"
      "\"DMC    702\",\"Kelly Green\",65280\r\n"
      "\"STOP\",\"\",0\r\n");
  f.close();
  return readCatalogueFile(path);
}

struct NearestCase {
  int32_t colour;
  int position;
};

class NearestThreadTest : public PaletteTest, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(NearestThreadTest, FirstOfTheNearestWins) {
  const ThreadCatalogue catalogue = testCatalogue(appDir_ + "Test.Threads");
  ASSERT_EQ(catalogue.threads.size(), 5u);
  // The position is zero-based in catalogue.threads.
  EXPECT_EQ(palette::nearestThread(catalogue, GetParam().colour), GetParam().position);
}

// Each case pairs a colour with the catalogue position nearestThread must return.
INSTANTIATE_TEST_SUITE_P(Colours, NearestThreadTest,
                         ::testing::Values(NearestCase{rgb(0, 0, 0), 0},
                                           NearestCase{rgb(250, 0, 0), 1},
                                           // Red twice in the list: the first stays.
                                           NearestCase{rgb(255, 0, 0), 1},
                                           // As far from blue as from green: blue comes first.
                                           NearestCase{rgb(0, 128, 128), 3},
                                           NearestCase{rgb(10, 20, 200), 3},
                                           NearestCase{rgb(0, 200, 10), 4}));

TEST_F(PaletteTest, ConversionTakesNumberNameAndColourOnly) {
  // Thread 1 is nearest Black; threads 2 and 3 are both nearest Red.
  setThreads({{"ANC    403", rgb(5, 5, 5)},
              {"ANC     46", rgb(240, 10, 0)},
              {"ANC     47", rgb(250, 0, 5)}});
  const palette::PaletteEntry before = palette::readEntry(2);
  palette::ConvertToCatalogue(testCatalogue(appDir_ + "Test.Threads"));
  EXPECT_EQ(eng::palNumber(1), "DMC    310");
  EXPECT_EQ(eng::palName(1), "Black");
  EXPECT_EQ(eng::palColor(1), 0);
  const palette::PaletteEntry after = palette::readEntry(2);
  EXPECT_EQ(after.Number, "DMC    321");
  EXPECT_EQ(after.Name, "Red");
  EXPECT_EQ(after.Color, 255);
  // Symbol, symbol colour, strands and information stay as setThreads wrote them.
  EXPECT_EQ(after.Symbol, before.Symbol);
  EXPECT_EQ(after.SymbolColor, before.SymbolColor);
  EXPECT_EQ(after.Strands, before.Strands);
  EXPECT_EQ(after.Info, before.Info);
  // Thread 3's colour rgb(250, 0, 5) is also nearest Red.
  EXPECT_EQ(eng::palNumber(3), "DMC    321") << "two threads may become the same";
}

TEST_F(PaletteTest, AnEmptyCatalogueChangesNothing) {
  setThreads({{"ANC    403", rgb(5, 5, 5)}});
  // A default catalogue has no threads to match.
  palette::ConvertToCatalogue(ThreadCatalogue{});
  EXPECT_EQ(eng::palNumber(1), "ANC    403");
  EXPECT_EQ(eng::palColor(1), rgb(5, 5, 5));
}

// The number is the first ten characters. The name follows the eleventh character, trimmed at both
// ends, with inner spaces kept.
TEST(CatalogueEntryText, SplitsAfterTheEleventhCharacter) {
  EXPECT_EQ(palette::entryNumber("DMC    310 Black"), "DMC    310");
  EXPECT_EQ(palette::entryName("DMC    310 Black"), "Black");
  EXPECT_EQ(palette::entryName("DMC   5200 Snow  White "), "Snow  White");
}

}  // namespace
}  // namespace wz::test
