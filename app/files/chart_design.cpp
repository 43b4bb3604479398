/*
 * Copies a read chart's header and line lists into the design document, and builds from the
 * document the header and head bytes that saving writes.
 */
#include "chart_design.h"

#include "grid.h"

namespace wz {

void takeChartHeader(design::Document& doc, ChartContents& chart) {
  const design::DocumentBurst burst(doc.events());
  const ChartHeader& h = chart.header;
  doc.ChartComments = h.comments;
  // Old-version charts carry no footers, so the design takes the defaults instead.
  if (h.version == OldChartVersion) {
    doc.setDefaultFooters();
  } else {
    doc.FooterCredit = h.footerCredit;
    doc.FooterMaker = h.footerMaker;
    doc.FooterPage = h.footerPage;
  }
  doc.HolesPerInch = h.holesPerInch;
  // The size goes into the shared grid rather than the document.
  design::grid().setSize(h.width, h.height);
  doc.GridColour = h.gridColour;
  doc.DesignBackStitches = std::move(chart.lines);
  doc.DesignFrenchKnots = std::move(chart.knots);
  // Called once, after both lists have been swapped in.
  doc.collectionsReplaced();
}

ChartHeader designChartHeader(const design::Document& doc) {
  ChartHeader h;
  h.comments = doc.ChartComments;
  h.footerCredit = doc.FooterCredit;
  h.footerMaker = doc.FooterMaker;
  h.footerPage = doc.FooterPage;
  h.holesPerInch = doc.HolesPerInch;
  // Grid sizes are narrowed to the header's 16-bit fields.
  h.width = static_cast<int16_t>(design::grid().width());
  h.height = static_cast<int16_t>(design::grid().height());
  h.gridColour = doc.GridColour;
  return h;
}

QByteArray designChartHead(const design::Document& doc) {
  return encodeChartHead(designChartHeader(doc), doc.DesignBackStitches, doc.DesignFrenchKnots);
}

SaveOutcome writeDesignChart(const QString& path, const design::Document& doc) {
  return saveChartFile(path, designChartHead(doc));
}

}  // namespace wz
