// The design's half of a chart, both ways: what a header gives the design
// and what the design gives back, byte for byte.
#include "chart_design.h"

#include <gtest/gtest.h>

#include "design_engine.h"

namespace wz::test {
namespace {

// Only the current version carries footers, so an old-version sample leaves them empty. The
// comments are padded to CommentsLength, as a read header holds them.
ChartContents sampleChart(int32_t version) {
  ChartContents c;
  ChartHeader& h = c.header;
  h.version = version;
  h.comments = QStringLiteral("Roses for Ann").leftJustified(CommentsLength);
  if (version == ChartVersion) {
    h.footerCredit = QStringLiteral("Stitched by Ann");
    h.footerMaker = QStringLiteral("Rose Studio");
    h.footerPage = QStringLiteral("Sheet %d");
  }
  h.holesPerInch = 18;
  h.width = 40;
  h.height = 25;
  h.gridColour = 0x102030;
  c.lines.Add({}, 1, 1, 4, 2, 3);
  c.knots.Add({}, 2.5f, 3, 1, -1);
  c.hasBlock = true;
  return c;
}

TEST(ChartDesign, AHeaderGoesIntoTheDesignAndComesBackTheSame) {
  ChartContents chart = sampleChart(ChartVersion);
  // takeChartHeader is given a non-const chart, so the expected bytes come from a second chart
  // built the same way.
  const ChartContents original = sampleChart(ChartVersion);
  design::Document doc;
  takeChartHeader(doc, chart);
  EXPECT_EQ(eng::boundsX(), 40);
  EXPECT_EQ(eng::boundsY(), 25);
  EXPECT_EQ(doc.FooterPage, "Sheet %d");
  EXPECT_EQ(doc.DesignBackStitches.count(), 1);
  EXPECT_EQ(doc.DesignFrenchKnots.count(), 1);
  // The design's head must match the encoding of the untouched header and lists byte for byte,
  // which shows that nothing is lost on the way in or out.
  EXPECT_EQ(designChartHead(doc), encodeChartHead(original.header, original.lines, original.knots));
}

TEST(ChartDesign, AHeaderWithoutFootersGivesTheDefaultOnes) {
  ChartContents chart = sampleChart(OldChartVersion);
  design::Document doc;
  // The footers are filled beforehand, so the test shows that an old header replaces them with the
  // defaults instead of keeping them.
  doc.FooterCredit = doc.FooterMaker = doc.FooterPage = QStringLiteral("from before");
  takeChartHeader(doc, chart);
  design::Document defaults;
  defaults.setDefaultFooters();
  EXPECT_EQ(designChartHeader(doc).footerCredit, defaults.FooterCredit);
  EXPECT_EQ(doc.FooterMaker, defaults.FooterMaker);
  EXPECT_EQ(doc.FooterPage, defaults.FooterPage);
  // Even a design taken from an old chart gives back a header of the current version.
  EXPECT_EQ(designChartHeader(doc).version, ChartVersion) << "written as today's charts are";
}

}  // namespace
}  // namespace wz::test
