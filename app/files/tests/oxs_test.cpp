// Open Cross-Stitch files: a design through OXS and back, hand-written files
// as other programs write them, and the files that must be refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "app_fixture.h"
#include "data_places.h"
#include "design_engine.h"
#include "engine.h"
#include "engine_values.h"
#include "oxs_design.h"
#include "oxs_file.h"
#include "thread_catalogue.h"

namespace wz::test {
namespace {

class OxsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    catalogues_.load(DataPlaces(builtAppDir()));
  }
  OxsFitting read(const QByteArray& xml) {
    const OxsReading r = readOxs(xml);
    EXPECT_TRUE(r.chart) << r.problem.toStdString();
    return r.chart ? fitOxsChart(*r.chart, catalogues_) : OxsFitting{};
  }
  ThreadCatalogues catalogues_;
};

PaletteThread thread(const char* number, const char* name, int32_t colour, int16_t symbol) {
  // The symbol colour is the colour XOR 0x101010, which always differs from the colour, so a swap
  // of the two would show. Strands are 3 and the info text is fixed.
  return {number, name, colour, colour ^ 0x101010, 3, symbol, QStringLiteral("for the rose")};
}

// Every kind of stitch and mark the design holds, some outside the design.
DesignParts everyKind() {
  // Cells sit on the 20x10 design's four corners and in its middle. One line and one knot lie
  // partly or wholly outside the design. The second knot has -1 in its last argument, the field
  // read back as IsBead, so beads are covered as well.
  DesignParts d;
  d.width = 20;
  d.height = 10;
  d.holesPerInch = 18;
  d.cloth = 0x80C0E0;
  d.palette.threads = {thread("DMC    310", "Black", 0, 40),
                       thread("DMC    321", "My red", 0x3B2BC7, 41),
                       thread("X-1", "Hand dyed", 0x123456, 42)};
  d.cells = {{0, 0, {1, 0, 0}}, {0, 9, {2, 3, 1}},  {5, 5, {0, 2, 2}},
             {6, 5, {3, 0, 1}}, {19, 0, {3, 1, 2}}, {19, 9, {2, 0, 0}}};
  d.lines.Add({}, 0, 0, 3, 2, 1);
  d.lines.Add({}, 1.5f, 2, 1.5f, 4.5f, 2);
  d.lines.Add({}, -2, -1, 25, 12, 3);
  d.knots.Add({}, 2.5f, 3, 1, 0);
  d.knots.Add({}, 4, 4.5f, 3, -1);
  d.knots.Add({}, -1.5f, 30, 2, 0);
  return d;
}

TEST_F(OxsTest, ADesignComesBackThroughOxs) {
  const DesignParts d = everyKind();
  // The title "rose" must come back as the comments text "Title: rose". The writer also names the
  // program in the software attribute.
  const QByteArray xml = writeOxs(oxsChartOf(d, QStringLiteral("rose")));
  const OxsFitting back = read(xml);
  EXPECT_TRUE(back.changes.isEmpty()) << back.changes.join("; ").toStdString();
  const DesignParts& e = back.design;
  EXPECT_EQ(e.width, 20);
  EXPECT_EQ(e.height, 10);
  EXPECT_EQ(e.holesPerInch, 18);
  EXPECT_EQ(e.cloth, d.cloth);
  ASSERT_EQ(e.palette.threads.size(), d.palette.threads.size());
  for (size_t i = 0; i < d.palette.threads.size(); ++i) {
    const PaletteThread &a = d.palette.threads[i], &b = e.palette.threads[i];
    EXPECT_EQ(std::tie(a.number, a.name, a.colour, a.symbolColour, a.strands, a.symbol, a.info),
              std::tie(b.number, b.name, b.colour, b.symbolColour, b.strands, b.symbol, b.info))
        << i;
  }
  // The reader returns cells ordered by x, then y, so the originals are sorted the same way before
  // comparing.
  std::vector<PlacedCell> cells = d.cells;
  std::sort(cells.begin(), cells.end(), [](const PlacedCell& a, const PlacedCell& b) {
    return std::tie(a.x, a.y) < std::tie(b.x, b.y);
  });
  EXPECT_EQ(e.cells, cells);
  // Lines and knots must come back in the same order with equal values, including those outside
  // the design.
  EXPECT_TRUE(std::equal(e.lines.begin(), e.lines.end(), d.lines.begin(), d.lines.end()));
  EXPECT_TRUE(std::equal(e.knots.begin(), e.knots.end(), d.knots.begin(), d.knots.end()));
  EXPECT_EQ(e.comments, QStringLiteral("Title: rose"));
  EXPECT_TRUE(xml.contains("software=\"Weftanza Studio\""));
}

// Any cloth count a chart holds comes back; one beyond them is held and said.
TEST_F(OxsTest, ClothCountsComeBackThroughOxs) {
  // Each case writes one cloth count into both perInch fields. Counts up to 199.5 come back
  // exactly. 250 is held at 199 with a change reported, and 0 reads as 14 with none reported.
  const struct {
    double written;
    float read;
    bool said;
  } cases[] = {{0.5, 0.5f, false},
               {150.5, 150.5f, false},
               {199.5, 199.5f, false},
               {250, 199, true},
               {0, 14, false}};
  for (const auto& c : cases) {
    OxsChart chart = oxsChartOf(everyKind(), QStringLiteral("rose"));
    chart.perInch = chart.perInchY = c.written;
    const OxsFitting back = read(writeOxs(chart));
    EXPECT_EQ(back.design.holesPerInch, c.read) << c.written;
    EXPECT_EQ(back.changes.isEmpty(), !c.said) << back.changes.join("; ").toStdString();
  }
}

TEST_F(OxsTest, EmptySectionsAreWrittenAndTheEngineDesignGoesOut) {
  // Builds an empty engine design: no threads, a fresh array, 30 by 40 cells and white in palette
  // entry 0. It is read out with no lines or knots at 14 holes per inch.
  int16_t none = 0;
  eng::SetMaxPal(&none);
  eng::InitArray();
  eng::setBounds(30, 40);
  eng::setPalColor(0, 0xFFFFFF);
  const DesignParts d = designFromEngine({}, {}, 14, {});
  const QByteArray xml = writeOxs(oxsChartOf(d, QStringLiteral("blank")));
  // Even with nothing in them, the properties element and the fullstitches and backstitches
  // sections are written, the sections as self-closing elements.
  for (const char* part :
       {"<properties ", "<fullstitches/>", "<backstitches/>", "chartwidth=\"30\""})
    EXPECT_TRUE(xml.contains(part)) << part << '\n' << xml.toStdString();
}

TEST_F(OxsTest, TheEngineTakesTheDesignAsItGaveIt) {
  const DesignParts d = everyKind();
  // designIntoEngine loads the cells, palette and cloth into the engine. Reading back with the
  // same lines, knots, count and comments must return every cell, three threads and the same
  // cloth.
  designIntoEngine(d);
  const DesignParts back = designFromEngine(d.lines, d.knots, d.holesPerInch, d.comments);
  EXPECT_EQ(back.cells.size(), d.cells.size());
  EXPECT_EQ(eng::cell(0, 9), (eng::Cell{2, 3, 1}));
  EXPECT_EQ(eng::maxPal(), 3);
  EXPECT_EQ(back.cloth, d.cloth);
}

// Written as another program might write it. It has a cloth palette item and items with no name,
// no colour or another font's symbol. A stitch uses the cloth's index, part stitches take all four
// directions, two halves share one cell and one lands on a stitched cell. There is also a daisy
// line, a sized bead, a button, an object off the design, and text after the root element.
const char* const OtherProgram = R"(<?xml version="1.0" encoding="UTF-8"?>
<chart>
 <properties oxsversion="1.0" software="Other" chartwidth="12" chartheight="8"
   charttitle="Rose" author="Ann" stitchesperinch="16" stitchesperinch_y="18"/>
 <palette>
  <palette_item number="cloth" name="cloth" color="F0E0D0"/>
  <palette_item number="DMC 321" name="" strands="6" symbol="65" fontname="Other Font"/>
  <palette_item number="Anchor    403" name="Coal" color="010203" printcolor="FFFFFF"/>
  <palette_item number="Hand 7" name="Plum"/>
 </palette>
 <fullstitches>
  <stitch x="0" y="0" palindex="1"/>
  <stitch x="1" y="0" palindex="0"/>
  <stitch x="4" y="4" palindex="2"/>
 </fullstitches>
 <partstitches>
  <partstitch x="1" y="1" palindex1="1" palindex2="2" direction="1"/>
  <partstitch x="2" y="1" palindex1="1" palindex2="2" direction="2"/>
  <partstitch x="3" y="1" palindex1="3" palindex2="0" direction="3"/>
  <partstitch x="4" y="1" palindex1="3" palindex2="0" direction="4"/>
  <partstitch x="5" y="1" palindex1="1" palindex2="0" direction="1"/>
  <partstitch x="5" y="1" palindex1="0" palindex2="2" direction="1"/>
  <partstitch x="4" y="4" palindex1="3" palindex2="1" direction="2"/>
 </partstitches>
 <backstitches>
  <backstitch x1="0.5" y1="1" x2="2.5" y2="1.5" palindex="2" objecttype="backstitch" sequence="0"/>
  <backstitch x1="-3" y1="0" x2="15" y2="9" palindex="1" objecttype="backstitch" sequence="1"/>
  <backstitch x1="1" y1="1" x2="2" y2="2" palindex="1" objecttype="daisy" sequence="2"/>
 </backstitches>
 <ornaments_inc_knots_and_beads>
  <object x1="2.5" y1="2.5" palindex="1" objecttype="knot"/>
  <object x1="20.5" y1="-1" palindex="2" objecttype="bead3mm"/>
  <object x1="3.3" y1="3" palindex="3" objecttype="bead"/>
  <object x1="1" y1="1" palindex="3" objecttype="button"/>
 </ornaments_inc_knots_and_beads>
</chart>
trailing bytes are not the chart's)";

TEST_F(OxsTest, AnotherProgramsFileIsFittedAndEveryChangeCounted) {
  const OxsFitting f = read(OtherProgram);
  const DesignParts& d = f.design;
  EXPECT_EQ(d.width, 12);
  EXPECT_EQ(d.holesPerInch, 16);
  // OXS colours are RRGGBB text, while the design keeps red in the low byte, so F0E0D0 becomes
  // 0xD0E0F0 and 010203 becomes 0x030201.
  EXPECT_EQ(d.cloth, 0xD0E0F0);
  // The cloth item is not a thread, so three of the four items remain, in file order.
  ASSERT_EQ(d.palette.threads.size(), 3u);
  const PaletteThread &red = d.palette.threads[0], &coal = d.palette.threads[1],
                      &plum = d.palette.threads[2];
  // "DMC 321" is matched in the catalogue and takes its padded number, name and colour. The file's
  // 6 strands become 3, a change the report counts. The symbol from another font is replaced, and
  // Anchor numbers are rewritten with the ANC prefix.
  EXPECT_EQ(red.number, "DMC    321") << "found by maker and number";
  EXPECT_EQ(red.name, "Red") << "the catalogue's name where the file gives none";
  EXPECT_EQ(red.colour, 3877831) << "and its colour";
  EXPECT_EQ(red.strands, 3);
  EXPECT_NE(red.symbol, 65) << "another font's symbol is not ours";
  EXPECT_EQ(coal.number, "ANC    403");
  EXPECT_EQ(coal.name, "Coal");
  EXPECT_EQ(coal.colour, 0x030201);
  EXPECT_EQ(coal.symbolColour, 0xFFFFFF);
  EXPECT_EQ(plum.number, "Hand 7") << "an unknown maker keeps the file's number";
  // With no colour in the file and no catalogue entry, a thread takes 0xFF00FF and is counted
  // among the threads without a colour.
  EXPECT_EQ(plum.colour, 0xFF00FF);
  // at() returns the cell placed at a position, or an empty cell when nothing was placed there.
  const auto at = [&](int x, int y) {
    for (const PlacedCell& p : d.cells)
      if (p.x == x && p.y == y) return p.cell;
    return eng::Cell{};
  };
  EXPECT_EQ(at(0, 0), (eng::Cell{1, 0, 0}));
  EXPECT_EQ(at(1, 0), eng::Cell{}) << "the cloth's index is no stitch";
  EXPECT_EQ(at(1, 1), (eng::Cell{1, 2, 1}));
  EXPECT_EQ(at(2, 1), (eng::Cell{1, 2, 2}));
  // The two thread indices go into the first two fields and the direction sets the third.
  // Direction 1 gives 1, 2 gives 2, 3 gives 2 and 4 gives 1. At (5,1) the halves {1,0} and {0,2}
  // of direction 1 merge to {1,2,1}. At (4,4) the full stitch read first keeps the cell, and the
  // later part stitch is only counted.
  EXPECT_EQ(at(3, 1), (eng::Cell{3, 0, 2})) << "direction 3: a / half";
  EXPECT_EQ(at(4, 1), (eng::Cell{3, 0, 1})) << "direction 4: a \\ half";
  EXPECT_EQ(at(5, 1), (eng::Cell{1, 2, 1})) << "two halves of one direction merge";
  EXPECT_EQ(at(4, 4), (eng::Cell{2, 0, 0})) << "the first stitch read wins";
  // The daisy line is left out, so two lines remain; Item counts from 1.
  ASSERT_EQ(d.lines.count(), 2);
  EXPECT_EQ(d.lines.Item(1).x1, 0.5f);
  EXPECT_EQ(d.lines.Item(1).y2, 1.5f);
  EXPECT_EQ(d.lines.Item(2).x1, -3.0f) << "lines outside the design are kept";
  // The button is dropped, leaving the knot and two beads. The bead3mm off the design keeps its
  // place, with IsBead -1.
  ASSERT_EQ(d.knots.count(), 3);
  EXPECT_EQ(d.knots.Item(2).X, 20.5f);
  EXPECT_EQ(d.knots.Item(2).IsBead, -1);
  // The title and the author become comment lines, in that order.
  EXPECT_EQ(d.comments, "Title: Rose\nAuthor: Ann");
  // fittingReport words every counted change, and each phrase below must appear in it.
  const QString report = fittingReport(f.changes);
  for (const char* said :
       {"1 lines of kind \"daisy\" left out", "1 objects of kind \"button\"",
        "1 sized beads read as beads", "1 \"/\" half stitches read", "1 \"\\\" half stitches read",
        "1 knots and beads moved", "1 stitches on an already stitched cell", "strand counts",
        "1 threads without a colour", "different vertical cloth count"})
    EXPECT_TRUE(report.contains(QLatin1String(said))) << said << '\n' << report.toStdString();
}

TEST_F(OxsTest, ThreadsBeyondNinetyGoToTheNearestKeptThread) {
  QByteArray xml =
      "<chart><properties chartwidth=\"200\" chartheight=\"1\"/><palette>"
      "<palette_item index=\"0\" color=\"FFFFFF\"/>";
  for (int i = 1; i <= 120; ++i)
    xml += QStringLiteral("<palette_item index=\"%1\" number=\"Hand %1\" color=\"%2\"/>")
               .arg(i)
               .arg(QString::number(i * 2, 16).rightJustified(6, '0'))
               .toUtf8();
  xml += "</palette><fullstitches>";
  // Threads 1..100 stitched, 101..120 unused; thread 1 twice, so it is kept.
  for (int i = 1; i <= 100; ++i)
    xml += QStringLiteral("<stitch x=\"%1\" y=\"0\" palindex=\"%2\"/>").arg(i).arg(i).toUtf8();
  xml += "<stitch x=\"0\" y=\"0\" palindex=\"1\"/></fullstitches></chart>";
  const OxsFitting f = read(xml);
  // Only 90 threads are kept, and thread 1 is first among them. Stitches in the threads beyond 90
  // move to the nearest kept thread, so all 101 stitches remain.
  ASSERT_EQ(f.design.palette.threads.size(), 90u);
  EXPECT_EQ(f.design.palette.threads[0].number, "Hand 1");
  EXPECT_EQ(f.design.cells.size(), 101u) << "every stitch stays, in a kept thread";
  EXPECT_TRUE(fittingReport(f.changes).contains("10 threads beyond 90"));
}

TEST_F(OxsTest, FilesThatCannotBeReadAreRefusedWithTheReason) {
  // Each case must give no chart and a problem containing its reason. The cases are text that is
  // not XML, another root element, a DOCTYPE declaring an entity, an undefined entity, and a
  // stitch at x 2 on a chart only 2 cells wide. Then come palette index 5 with one item, a
  // repeated index, a width that is not a whole number, a NaN coordinate, and a truncated
  // document.
  struct Case {
    QByteArray xml;
    const char* reason;
  } const cases[] = {
      {"not xml at all", "not well-formed"},
      {"<pattern/>", "root element is not \"chart\""},
      {"<?xml version=\"1.0\"?><!DOCTYPE chart [<!ENTITY a \"b\">]><chart/>", "document type"},
      {"<chart><properties charttitle=\"&a;\"/></chart>", "well-formed"},
      {"<chart><properties chartwidth=\"2\" chartheight=\"2\"/><palette><palette_item/>"
       "<palette_item/></palette><fullstitches><stitch x=\"2\" y=\"0\" palindex=\"1\"/>"
       "</fullstitches></chart>",
       "outside the chart's 2 x 2 cells"},
      {"<chart><palette><palette_item/></palette><fullstitches>"
       "<stitch x=\"1\" y=\"1\" palindex=\"5\"/></fullstitches></chart>",
       "palette index 5"},
      {"<chart><palette><palette_item index=\"1\"/><palette_item index=\"1\"/></palette></chart>",
       "two palette items have the index 1"},
      {"<chart><properties chartwidth=\"wide\"/></chart>", "\"wide\" is not a whole number"},
      {"<chart><backstitches><backstitch x1=\"nan\" y1=\"0\" x2=\"1\" y2=\"1\"/></backstitches>"
       "</chart>",
       "x1 \"nan\" is not a number"},
      {"<chart><palette>", "not well-formed"},
  };
  for (const Case& c : cases) {
    const OxsReading r = readOxs(c.xml);
    EXPECT_FALSE(r.chart) << c.xml.toStdString();
    EXPECT_TRUE(r.problem.contains(QLatin1String(c.reason)))
        << c.xml.toStdString() << ": " << r.problem.toStdString();
  }
}

TEST_F(OxsTest, TheContentSaysWhetherAFileIsOxs) {
  // The XML declaration, comments and whitespace are passed over to reach the first element, which
  // must be chart. An svg root, or binary content that starts with zero bytes, is not OXS.
  EXPECT_TRUE(looksLikeOxs("<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<chart>"));
  EXPECT_FALSE(looksLikeOxs("<?xml version=\"1.0\"?><svg/>"));
  EXPECT_FALSE(looksLikeOxs(QByteArray("\x00\x01Weftanza Studio Chart", 23)));
}

}  // namespace
}  // namespace wz::test
