#include "chart_design.h"

#include "design_engine.h"
#include "grid.h"

namespace wz {

void takeChartHeader(editor::Document& doc, ChartContents& chart) {
  const ChartHeader& h = chart.header;
  doc.ChartComments = h.comments;
  if (h.version == OldChartVersion) {
    doc.setDefaultFooters();
  } else {
    doc.FooterCredit = h.footerCredit;
    doc.FooterMaker = h.footerMaker;
    doc.FooterPage = h.footerPage;
  }
  doc.HolesPerInch = h.holesPerInch;
  design::grid().setSize(h.width, h.height);
  doc.GridColour = h.gridColour;
  doc.DesignBackStitches = std::move(chart.lines);
  doc.DesignFrenchKnots = std::move(chart.knots);
}

ChartHeader designChartHeader(const editor::Document& doc) {
  ChartHeader h;
  h.comments = doc.ChartComments;
  h.footerCredit = doc.FooterCredit;
  h.footerMaker = doc.FooterMaker;
  h.footerPage = doc.FooterPage;
  h.holesPerInch = doc.HolesPerInch;
  h.width = static_cast<int16_t>(design::grid().width());
  h.height = static_cast<int16_t>(design::grid().height());
  h.gridColour = doc.GridColour;
  return h;
}

QByteArray designChartHead(const editor::Document& doc) {
  return encodeChartHead(designChartHeader(doc), doc.DesignBackStitches, doc.DesignFrenchKnots);
}

SaveOutcome writeDesignChart(const QString& path, const editor::Document& doc) {
  return saveChartFile(path, designChartHead(doc));
}

}  // namespace wz
