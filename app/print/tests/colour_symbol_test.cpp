/*
 * Checks how thread colours too light to show on white paper are printed. lightness() and
 * isLightColour() pick these colours out. drawChartPage prints their symbols in black inside a
 * thin ring of the thread colour. The key table and keyCellHook mark the same rows with a note, a
 * ring and a black-edged swatch. WhiteThreads feeds a three-thread chart to the page drawer, and
 * ringsOf reads back the pen and brush in force at every figure so the tests can tell rings from
 * swatches.
 */
#include "colour_symbol.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chart_page.h"
#include "full_key.h"
#include "recorded_texts.h"

namespace wz::print {
namespace {

using test::opsOf;
using test::textsOf;

// Red in the low byte: DMC White (BLANC) is 252, 251, 248; B5200 pure white.
constexpr int32_t DmcWhite = 0xF8FBFC, DmcB5200 = 0xFFFFFF, Cream = 0xC6DDF0, Black = 0;

// The cases bound the cut-off: 98.6 counts as light and 89.1 does not, so the line lies between
// them, while a mid grey and black stay dark.
TEST(ColourSymbol, LightnessSaysWhichColoursWouldVanishOnWhite) {
  struct Case {
    int32_t colour;
    double lightness;
    bool light;
  };
  const Case cases[] = {{DmcB5200, 100.0, true},
                        {DmcWhite, 98.6, true},
                        {Cream, 89.1, false},
                        {0xC8C8C8, 80.6, false},
                        {Black, 0.0, false}};
  for (const Case& c : cases) {
    // Streaming the colour in hex makes a failure name the colour that broke.
    EXPECT_NEAR(lightness(c.colour), c.lightness, 0.1) << std::hex << c.colour;
    EXPECT_EQ(isLightColour(c.colour), c.light) << std::hex << c.colour;
  }
}

// Threads 1 and 2 are DMC White and B5200, thread 3 black.
class WhiteThreads : public ChartSource {
 public:
  // Column x holds thread x + 1, so the one-row area 0..2 shows threads 1, 2 and 3, whose symbols
  // 'A' + e are B, C and D.
  StitchCellData cell(int x, int) const override { return {x + 1, 0, 0}; }
  // Colour and symbol colour are the same here, so whichever one the chart style uses gives the
  // same light test.
  int32_t colour(int e) const override { return symbolColour(e); }
  int32_t symbolColour(int e) const override {
    return e == 1 ? DmcWhite : e == 2 ? DmcB5200 : Black;
  }
  int symbol(int e) const override { return 'A' + e; }
  int strands(int) const override { return 2; }
  void drawBackstitches(PrintCanvas&, int16_t, int16_t, double, double, double,
                        double) const override {}
  void drawKnots(PrintCanvas&, int16_t, int16_t, double, double, double, double,
                 bool) const override {}
};

// The pen and brush in force at each figure of a recorded page.
struct Ring {
  PenOp pen;
  BrushOp brush;
};
std::vector<Ring> ringsOf(const RecordedPage& page) {
  std::vector<Ring> rings;
  // Defaults for any figure drawn before a pen or brush op is recorded.
  PenOp pen{0, 1, 0};
  BrushOp brush{0, 0};
  for (const PrintOp& op : page.ops) {
    if (const auto* p = std::get_if<PenOp>(&op)) pen = *p;
    if (const auto* b = std::get_if<BrushOp>(&op)) brush = *b;
    // Only paths count as figures, so each ring or swatch is expected to arrive as a PathOp.
    if (std::holds_alternative<PathOp>(op)) rings.push_back({pen, brush});
  }
  return rings;
}

TEST(ColourSymbol, LightSymbolsPrintBlackRingedInTheirColour) {
  PrintDocument doc;
  const auto sizes = *get_sizes(doc.page(), 14, false);
  ChartOptions options;
  options.style = 2;
  options.grid = options.centre = false;
  options.symbolFont = QStringLiteral("Pellinor Software");
  doc.startDoc();
  drawChartPage(doc, WhiteThreads(), {0, 0, 2, 0}, paginate(3, 1, sizes).pages.at(0), sizes,
                options);
  doc.endDoc();
  const RecordedPage& page = doc.recordedPage(0);
  std::vector<int32_t> inks;
  // -1 means no text colour set yet, so a text drawn before any TextColourOp shows up as a
  // mismatch.
  int32_t ink = -1;
  for (const PrintOp& op : page.ops) {
    if (const auto* c = std::get_if<TextColourOp>(&op)) ink = c->colour;
    if (std::holds_alternative<TextOp>(op)) inks.push_back(ink);
  }
  EXPECT_EQ(textsOf(page), QStringList({"B", "C", "D"}));
  // Every symbol is black, the light ones included; only their rings carry the thread colour.
  EXPECT_EQ(inks, std::vector<int32_t>({Black, Black, Black}));
  const std::vector<Ring> rings = ringsOf(page);
  ASSERT_EQ(rings.size(), 2u) << "the black thread needs no ring";
  EXPECT_EQ(rings[0].pen.colour, DmcWhite);
  EXPECT_EQ(rings[1].pen.colour, DmcB5200);
  EXPECT_EQ(rings[0].pen.width, 10);  // half a point
  EXPECT_EQ(rings[0].brush.style, 1) << "a ring, not a fill";
  // Under the symbol, so that it does not thin its strokes.
  const auto first = [&page](auto isIt) {
    // Index of the first matching op, or ops.size() when none matches, which would make the
    // comparison below fail.
    return std::find_if(page.ops.begin(), page.ops.end(), isIt) - page.ops.begin();
  };
  EXPECT_LT(first([](const PrintOp& op) { return std::holds_alternative<PathOp>(op); }),
            first([](const PrintOp& op) { return std::holds_alternative<TextOp>(op); }));
}

TEST(ColourSymbol, TheKeyMarksLightRowsOnlyWhereSymbolsAreInColour) {
  const std::vector<KeyEntry> entries = {
      {1, DmcWhite, DmcWhite, 'B', "DMC  BLANC", "White", "", 2, 10, 0, 0, 0, 0},
      {2, DmcB5200, DmcB5200, 'C', "DMC  B5200", "Snow White", "background", 2, 10, 0, 0, 0, 0},
      {3, Black, Black, 'D', "DMC    310", "Black", "", 2, 10, 0, 0, 0, 0}};
  // The last argument turns on the light-colour note; the false call further down leaves the
  // comment empty.
  const PrintTable coloured = stitchKeyTable(entries, 14, true);
  ASSERT_EQ(coloured.rows.size(), 3u);
  EXPECT_EQ(coloured.rows[0].cells[7], lightColourNote());
  // cells[7] is the Comment column; an existing comment is kept and the note follows it after one
  // space.
  EXPECT_EQ(coloured.rows[1].cells[7], "background " + lightColourNote());
  EXPECT_EQ(coloured.rows[2].cells[7], "");
  EXPECT_EQ(stitchKeyTable(entries, 14, false).rows[0].cells[7], "");
  // The key's own symbol column rings them too.
  PrintDocument doc;
  doc.setCellHook(keyCellHook(doc, entries, 2, QStringLiteral("Pellinor Software")));
  doc.startDoc();
  doc.setTag(StitchTableTag);
  doc.addTable(coloured);
  doc.endDoc();
  int ringed = 0;
  std::vector<Ring> swatches;
  for (const Ring& r : ringsOf(doc.recordedPage(0))) {
    // Brush style 1 marks a ring and style 0 a filled swatch, as the chart test above also
    // expects.
    ringed += r.brush.style == 1;
    if (r.brush.style == 0) swatches.push_back(r);
  }
  EXPECT_EQ(ringed, 2);
  // A white swatch on white paper would not show: light ones get a black edge.
  ASSERT_EQ(swatches.size(), 3u);
  const int penStyles[] = {swatches[0].pen.style, swatches[1].pen.style, swatches[2].pen.style};
  EXPECT_EQ(penStyles[0], 0);
  EXPECT_EQ(penStyles[1], 0);
  // The two light rows get pen style 0, black and half a point wide, while the black row's swatch
  // gets pen style 5.
  EXPECT_EQ(penStyles[2], 5) << "a dark swatch keeps no edge";
  EXPECT_EQ(swatches[0].pen.colour, Black);
  EXPECT_EQ(swatches[0].pen.width, 10);
}

}  // namespace
}  // namespace wz::print
