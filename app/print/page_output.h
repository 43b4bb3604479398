// Sends recorded pages to a PDF file or a printer. Both report failure:
// a file that cannot be written, a printer that does not start or a page it
// refuses.
#pragma once

#include <QString>
#include <memory>

#include "print_document.h"

class QPrinter;

namespace wz::print {

// Pages `first` to `last` (counting from 0, inclusive) of a finished
// document. The PDF's title is the document's name; its text stays text, in
// embedded fonts.
bool writePdf(const PrintDocument& doc, const QString& path, int first, int last);
// The printer keeps its own paper and margins; pages are drawn from the
// paper's corner in any case.
bool printPages(const PrintDocument& doc, QPrinter& printer, int first, int last);

// A document written to a PDF file page by page while it is recorded: each
// page goes to the file as soon as it is finished and its operations are
// then dropped, so memory holds one page however long the document is. The
// file is the one writePdf() would write for all pages.
class PdfStream : public PrintDocument {
 public:
  explicit PdfStream(QString path);
  ~PdfStream() override;

  // After endDoc(): puts the file in place. False, leaving any file already
  // at the path as it was, when nothing was recorded or a page could not be
  // written.
  bool finish();

 protected:
  void pageFinished(int index) override;

 private:
  struct Output;
  bool open();

  QString m_path;
  std::unique_ptr<Output> m_out;
  bool m_failed = false;
};

}  // namespace wz::print
