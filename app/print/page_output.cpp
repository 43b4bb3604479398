#include "page_output.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "page_replay.h"
#include "platform/whole_file.h"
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
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QPdfWriter pdf(&file);
  pdf.setTitle(doc.docName());
  pdf.setCreator(QStringLiteral("Weftanza Studio"));
  pdf.setResolution(1440);
  QPageLayout layout = doc.pageLayout();
  layout.setMinimumMargins({});
  layout.setMargins({});
  pdf.setPageLayout(layout);
  if (!drawPages(doc, pdf, pdf.resolution(), first, last) || file.size() == 0) {
    file.cancelWriting();
    return false;
  }
  return platform::commitWhole(file);
}

bool printPages(const PrintDocument& doc, QPrinter& printer, int first, int last) {
  printer.setDocName(doc.docName());
  printer.setFullPage(true);
  return drawPages(doc, printer, printer.resolution(), first, last);
}

}  // namespace wz::print
