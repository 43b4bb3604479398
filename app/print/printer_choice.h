// Where print jobs go, kept between jobs: the printer (or PDF file), the
// copies and the paper. Every job gets a new QPrinter made from it, so a job
// that failed leaves nothing behind for the next one.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace wz::print {

struct PrinterChoice {
  QString printerName;  // empty: the system's default printer
  QString outputFile;   // not empty: a PDF file instead of a printer
  int copies = 1;
  std::optional<QPageLayout> paper;  // picked in page setup; else the printer's own
};

// The default paper of a printer by name ("" the system's default printer);
// an invalid size when there is no such printer or it names none.
using PaperLookup = std::function<QPageSize(const QString& printerName)>;
QPageSize systemPrinterPaper(const QString& printerName);

// The printer's own paper with one-inch margins; A4 when it names none.
QPageLayout printerPaper(const QPageSize& printerDefault);

// Whether a job can start without asking where to: a PDF file, a named
// printer or a system default printer.
bool hasDestination(const PrinterChoice& choice);

// A new printer for one job, laid out as `layout`.
std::unique_ptr<QPrinter> makePrinter(const PrinterChoice& choice, const QPageLayout& layout,
                                      const QString& docName);

// The destination and copies a print dialog left in `printer`. The paper
// counts as picked only when the dialog changed it from `before`.
void takeDialogChoice(PrinterChoice& choice, const QPrinter& printer, const QPageLayout& before);

}  // namespace wz::print
