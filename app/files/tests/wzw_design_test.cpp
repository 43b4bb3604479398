// An old-format pattern made into a design with no window: the threads
// found or asked about, the engine's palette and cells, and the rest of the
// design handed back as a chart's contents.
#include "wzw_design.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app_fixture.h"
#include "design_engine.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "thread_catalogue.h"
#include "wzw_bytes.h"

namespace wz::test {
namespace {

// A two-entry DMC catalogue, with the numbers already padded as catalogue files store them.
ThreadCatalogue dmc() {
  ThreadCatalogue c;
  c.threads = {{"DMC    310", "Black", 0}, {"DMC   5200", "Snow White", 16579836}};
  return c;
}

WzwPattern sample() {
  // Threads numbered 310, 999 and 1, with symbols 65, 66 and 67. Old DMC number 1 is looked up as
  // "DMC   5200", and 999 is not in dmc().
  WzwPattern p = wzwPattern(3, 2, {{310, 65}, {999, 66}, {1, 67}});
  p.holesPerInch = 18;
  // Cells are row-major in a 3-wide grid, so cells[2] is (2, 0) and cells[4] is (1, 1); the engine
  // checks below rely on this.
  p.cells[0] = {1, 0, 0, LeftEdge};
  p.cells[2] = {2, 3, 1, FallingDiagonal | RisingDiagonal};
  p.cells[4] = {3, 1, 2, TopEdge};
  return p;
}

TEST(WzwDesign, EachThreadLackingInTheCatalogueIsAskedAboutInTurn) {
  struct Case {
    const char* name;
    bool answer;
    bool found;
  } const cases[] = {{"taken", true, true}, {"given up", false, false}};
  for (const Case& c : cases) {
    QStringList asked;
    std::vector<std::array<int, 2>> progress;
    const auto threads = findWzwThreads(
        sample(), dmc(), WzwMaker::DMC, [&](const QString& key) { return asked << key, c.answer; },
        [&](int total, int done) {
          progress.push_back({total, done});
        });
    // Only 999 is missing, so in both cases exactly one question is asked.
    EXPECT_EQ(asked, QStringList{"DMC    999"}) << c.name;
    ASSERT_EQ(threads.has_value(), c.found) << c.name;
    if (!threads) continue;
    const std::vector<WzwDesignThread> expected = {{"DMC    310", "Black", 0, 65},
                                                   {"DMC    999", "", 0, 66},
                                                   {"DMC   5200", "Snow White", 16579836, 67}};
    EXPECT_EQ(*threads, expected);
    // Progress gives total n + 1 = 4 and done i + 2 for i = 0..2, so a full run reports 2, 3 and 4
    // out of 4.
    EXPECT_EQ(progress, (std::vector<std::array<int, 2>>{{4, 2}, {4, 3}, {4, 4}}));
  }
}

TEST(WzwDesign, ThePatternGoesIntoTheEngineAndTheRestComesBackAsAChartWould) {
  // The engine's arrays are set up before putWzwDesign writes into them.
  eng::InitArray();
  const std::vector<WzwDesignThread> threads = {{"DMC    310", "Black", 0, 65},
                                                {"DMC    999", "", 0, 66},
                                                {"DMC   5200", "Snow White", 16579836, 67}};
  const ChartContents design = putWzwDesign(sample(), threads, 1234567);
  EXPECT_EQ(eng::boundsX(), 3);
  EXPECT_EQ(eng::boundsY(), 2);
  ASSERT_EQ(eng::maxPal(), 3);
  // Palette entry 0 is the cloth, which putWzwDesign sets to white.
  EXPECT_EQ(eng::palColor(0), 16777215) << "white cloth";
  EXPECT_EQ(eng::palNumber(3), "DMC   5200");
  EXPECT_EQ(eng::palName(3), "Snow White");
  // The symbol colour is the thread's colour, and each entry gets 2 strands.
  EXPECT_EQ(eng::GetPalSymbolColor(eng::v16(3)), 16579836);
  EXPECT_EQ(eng::GetPalStrands(eng::v16(2)), 2);
  EXPECT_EQ(eng::GetPalSymbol(eng::v16(2)), 66);
  EXPECT_EQ(eng::cell(2, 0), (eng::Cell{2, 3, 1}));
  EXPECT_EQ(eng::cell(1, 1), (eng::Cell{3, 1, 2}));

  const ChartHeader& h = design.header;
  EXPECT_EQ(h.version, OldChartVersion) << "no footers of its own";
  EXPECT_TRUE(h.comments.isEmpty());
  EXPECT_EQ(h.holesPerInch, 18.0f);
  EXPECT_EQ(h.width, 3);
  EXPECT_EQ(h.height, 2);
  EXPECT_EQ(h.gridColour, 1234567);
  EXPECT_EQ(design.knots.count(), 0);
  const std::vector<BackStitch> lines(design.lines.begin(), design.lines.end());
  const std::vector<BackStitch> expected = {
      {{}, 0, 0, 0, 1, 1}, {{}, 1, 1, 2, 1, 1}, {{}, 2, 0, 3, 1, 1}, {{}, 2, 1, 3, 0, 1}};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace wz::test
