// What the print studio prints: the area, the design's cells and stitch
// collections, the key's threads and texts, and the chart assembled from
// them and the studio's choices.
#pragma once

#include <QIcon>
#include <QImage>
#include <vector>

#include "chart_document.h"
#include "studio_settings.h"

namespace wz::print {

struct StudioDesign {
  PrintArea area{0, 0, -1, -1};  // an empty design has no area
  const ChartSource* source = nullptr;
  std::vector<KeyEntry> entries;  // palette order, counted over the area
  std::vector<KeyEntry> used;     // the threads the whole design uses, for the key strip
  double holesPerInch = 14;
  QString comments;
  int32_t gridColour = 0;
  QString symbolFont;
  QImage cloth;
  QString documentName;
  PageText footers;
  std::vector<QIcon> stylePictures;  // one per print style, beside the style list
};

// The name the spooler shows: "Weftanza..." and the chart's file name.
QString printDocumentName(const QString& chartPath);

// The chart, its key pages when wanted, with the counts the options leave.
ChartPrint chartPrintFor(const StudioDesign& design, const StudioSettings& settings);

// The footer the pages carry: the three parts apart, or none.
PageText pageFooter(const PageText& fields, bool footerOn);

}  // namespace wz::print
