/*
 * Records a one-page preview map: a prompt paragraph, the print area drawn to scale, red lines
 * where the chart pages fall, and the page count. paginate decides the grid of pages. drawOutlines
 * scales the area so that its longer side is 5760 twips, which is four inches. It then steps the
 * page boundaries by each page's cell count plus one.
 */
#include "page_map.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/rgb.h"

namespace wz::print {

namespace {

// The area drawn at its whole size, so that a one-page area fills its page
// outline exactly.
void drawOutlines(PrintDocument& doc, int width, int height, const ChartSizes& sizes,
                  const Pagination& pages) {
  const PageGeometry g = doc.page();
  // e is twips per cell: a 200 × 100 area gives 28.8, so its rectangle is 5760 × 2880.
  const double e = 5760.0 / std::max(width, height);
  // The map starts one inch (1440 twips) below the page's top.
  const double left = g.left, top = g.top + 1440;
  doc.rectangle(left, top, left + width * e, top + height * e);
  // One page outline covers pXBoxes + 1 cells across and pYBoxes + 1 down, in the same scale as
  // the area.
  const double pageW = (sizes.pXBoxes + 1) * e, pageH = (sizes.pYBoxes + 1) * e;
  doc.setPenColour(platform::rgb(255, 0, 0));
  // across + 1 vertical lines bound the columns of pages, each line as tall as down pages; the
  // horizontal lines below work the same way.
  for (int k = 0; k <= pages.across; ++k)
    doc.line(left + k * pageW, top, left + k * pageW, top + pages.down * pageH);
  for (int l = 0; l <= pages.down; ++l)
    doc.line(left, top + l * pageH, left + pages.across * pageW, top + l * pageH);
  doc.setPenColour(platform::Black);
}

}  // namespace

QString pageMapWelcome() {
  return QCoreApplication::translate(
      "wz::print",
      "Click PREVIEW to see the output without printing, or PRINT to print the design.");
}

QString pageMapChanged() {
  return QCoreApplication::translate("wz::print", "Settings changed. Click PREVIEW to refresh");
}

void drawPageMap(PrintDocument& doc, int width, int height, const ChartSizes& sizes, bool welcome) {
  const Pagination pages = paginate(width, height, sizes);
  doc.startDoc();
  doc.setBrushColour(platform::rgb(160, 160, 160));
  doc.setBrushStyle(7);
  doc.setPenColour(platform::Black);
  doc.setFontName(QStringLiteral("Arial"));
  doc.setFontSize(20);
  doc.setTextColour(platform::Black);
  // Wrapped: at 20 points the welcome is wider than an A4 page.
  doc.paragraph(welcome ? pageMapWelcome() : pageMapChanged());
  // With no pages the outlines are skipped, leaving the text and the count.
  if (!pages.pages.empty()) drawOutlines(doc, width, height, sizes, pages);
  // The count goes 7200 twips from the left edge and 7200 below the page's top.
  doc.setCurrentPosition(7200, doc.page().top + 7200);
  doc.text(QCoreApplication::translate("wz::print", "%1 pages.").arg(pages.pages.size()));
  doc.setBrushStyle(0);
  doc.endDoc();
}

}  // namespace wz::print
