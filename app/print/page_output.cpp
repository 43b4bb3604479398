#include "page_output.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "page_replay.h"
#include "print_document.h"

namespace wz::print {

namespace {

bool drawPages(const PrintDocument& doc, QPagedPaintDevice& device, double dpi, int first,
               int last) {
  if (first < 0 || last >= doc.pageCount() || first > last) return false;
  QPainter p;
  if (!p.begin(&device)) return false;
  scaleToTwips(p, dpi);
  bool ok = true;
  for (int i = first; i <= last && ok; ++i) {
    if (i > first) ok = device.newPage();
    if (ok) replayPage(doc, i, p);
  }
  return p.end() && ok;
}

}  // namespace

bool writePdf(const PrintDocument& doc, const QString& path, int first, int last) {
  if (path.isEmpty()) return false;
  QPdfWriter pdf(path);
  pdf.setTitle(doc.docName());
  pdf.setCreator(QStringLiteral("Weftanza Studio"));
  pdf.setResolution(1440);
  QPageLayout layout = doc.pageLayout();
  layout.setMinimumMargins({});
  layout.setMargins({});
  pdf.setPageLayout(layout);
  return drawPages(doc, pdf, pdf.resolution(), first, last) && QFileInfo(path).size() > 0;
}

bool printPages(const PrintDocument& doc, QPrinter& printer, int first, int last) {
  printer.setDocName(doc.docName());
  printer.setFullPage(true);
  return drawPages(doc, printer, printer.resolution(), first, last);
}

}  // namespace wz::print
