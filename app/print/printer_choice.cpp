/*
 * Turns the kept PrinterChoice into a printer for one job, and takes a print dialog's result back
 * into the choice. systemPrinterPaper and printerPaper give the layout a job starts from.
 * makePrinter builds a QPrinter from the choice and that layout. takeDialogChoice copies back what
 * the dialog left on that same printer.
 */
#include "printer_choice.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "print_document.h"

namespace wz::print {

QPageSize systemPrinterPaper(const QString& printerName) {
  // An empty name asks for the system default; an unknown name gives a null info, and so an
  // invalid page size.
  const QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                  : QPrinterInfo::printerInfo(printerName);
  return info.isNull() ? QPageSize() : info.defaultPageSize();
}

QPageLayout printerPaper(const QPageSize& printerDefault) {
  QPageLayout layout = defaultPageLayout();
  // An invalid size keeps the paper of defaultPageLayout().
  if (printerDefault.isValid()) layout.setPageSize(printerDefault);
  return layout;
}

bool hasDestination(const PrinterChoice& choice) {
  return !choice.outputFile.isEmpty() || !choice.printerName.isEmpty() ||
         !QPrinterInfo::defaultPrinter().isNull();
}

std::unique_ptr<QPrinter> makePrinter(const PrinterChoice& choice, const QPageLayout& layout,
                                      const QString& docName) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // An output file takes precedence over a printer name; with neither, QPrinter keeps its own
  // default printer.
  if (!choice.outputFile.isEmpty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(choice.outputFile);
  } else if (!choice.printerName.isEmpty()) {
    printer->setPrinterName(choice.printerName);
  }
  // Zero or negative copies become one.
  printer->setCopyCount(std::max(1, choice.copies));
  printer->setDocName(docName);
  printer->setPageLayout(layout);
  return printer;
}

void takeDialogChoice(PrinterChoice& choice, const QPrinter& printer, const QPageLayout& before) {
  // A PDF output format counts as a file destination, and the other destination is cleared so that
  // makePrinter later takes the same branch.
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  choice.outputFile = toFile ? printer.outputFileName() : QString();
  choice.printerName = toFile ? QString() : printer.printerName();
  choice.copies = printer.copyCount();
  const QPageLayout after = printer.pageLayout();
  // An untouched dialog leaves choice.paper as it was, including empty, so the printer's own paper
  // still applies.
  if (!after.pageSize().isEquivalentTo(before.pageSize()) ||
      after.orientation() != before.orientation())
    choice.paper = after;
}

}  // namespace wz::print
