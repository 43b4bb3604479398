/*
 * Replays a recorded PrintDocument onto a paged Qt device, a PDF writer or a printer, with the
 * painter scaled to twips. writePdf and printPages draw a finished range in one pass. PdfStream
 * instead opens its file when page 0 finishes, writes each page as pageFinished reports it and
 * then drops its operations, and finish commits the file. PDF output goes through QSaveFile, so a
 * failed write is cancelled instead of being put at the path.
 */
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
  // A reversed or out-of-range range fails before the painter starts; for example, last 3 on a
  // three-page document.
  if (first < 0 || last >= doc.pageCount() || first > last) return false;
  QPainter p;
  if (!p.begin(&device)) return false;
  scaleToTwips(p, dpi);
  bool ok = true;
  for (int i = first; i <= last && ok; ++i) {
    // begin() already supplies the first device page, so new pages are added only after it, and a
    // refused newPage stops the loop.
    if (i > first) ok = device.newPage();
    if (ok) replayPage(doc, i, p);
  }
  // end() runs even after a failure, and the result needs both it and every page to have
  // succeeded.
  return p.end() && ok;
}

void setUpPdf(QPdfWriter& pdf, const PrintDocument& doc) {
  pdf.setTitle(doc.docName());
  pdf.setCreator(QStringLiteral("Weftanza Studio"));
  // At 1440 dots per inch one device unit is one twip.
  pdf.setResolution(1440);
  QPageLayout layout = doc.pageLayout();
  // Zero margins let page coordinates, measured from the paper's corner, map straight onto the PDF
  // page.
  layout.setMinimumMargins({});
  layout.setMargins({});
  pdf.setPageLayout(layout);
}

}  // namespace

bool writePdf(const PrintDocument& doc, const QString& path, int first, int last) {
  if (path.isEmpty()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QPdfWriter pdf(&file);
  setUpPdf(pdf, doc);
  // A file that is still empty after drawing counts as a failure too.
  if (!drawPages(doc, pdf, pdf.resolution(), first, last) || file.size() == 0) {
    file.cancelWriting();
    return false;
  }
  return platform::commitWhole(file);
}

bool printPages(const PrintDocument& doc, QPrinter& printer, int first, int last) {
  printer.setDocName(doc.docName());
  // Full-page mode puts the origin at the paper's corner instead of the printable area.
  printer.setFullPage(true);
  return drawPages(doc, printer, printer.resolution(), first, last);
}

struct PdfStream::Output {
  explicit Output(const QString& path) : file(path) {}
  QSaveFile file;
  std::unique_ptr<QPdfWriter> pdf;
  QPainter painter;
};

PdfStream::PdfStream(QString path) : m_path(std::move(path)) {}

// The painter ends before the writer and the file it writes go.
PdfStream::~PdfStream() {
  if (m_out && m_out->painter.isActive()) m_out->painter.end();
}

bool PdfStream::open() {
  if (m_path.isEmpty()) return false;
  m_out = std::make_unique<Output>(m_path);
  if (!m_out->file.open(QIODevice::WriteOnly)) return false;
  m_out->pdf = std::make_unique<QPdfWriter>(&m_out->file);
  // The stream is itself the document, so its own name and page layout set up the PDF.
  setUpPdf(*m_out->pdf, *this);
  if (!m_out->painter.begin(m_out->pdf.get())) return false;
  scaleToTwips(m_out->painter, m_out->pdf->resolution());
  return true;
}

void PdfStream::pageFinished(int index) {
  if (m_failed) return;
  // Page 0 opens the output, and every later page needs that output and a new PDF page. Any
  // failure sets m_failed, after which later pages are ignored and finish returns false.
  if (index == 0 ? !open() : !m_out || !m_out->pdf->newPage()) {
    m_failed = true;
    return;
  }
  replayPage(*this, index, m_out->painter);
  // Dropping the page's operations once it is replayed keeps only one page in memory.
  dropOperations(index);
}

bool PdfStream::finish() {
  // Fails while the document is still open, that is before endDoc(), or when no page ever created
  // the output.
  if (!m_out || isOpen()) return false;
  const bool drawn = m_out->painter.isActive() && m_out->painter.end() && !m_failed;
  if (!drawn || m_out->file.size() == 0) {
    m_out->file.cancelWriting();
    return false;
  }
  return platform::commitWhole(m_out->file);
}

}  // namespace wz::print
