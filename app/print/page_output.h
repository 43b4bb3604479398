// Sends recorded pages to a PDF file or a printer. Both report failure:
// a file that cannot be written, a printer that does not start or a page it
// refuses.
#pragma once

#include <QString>

class QPrinter;

namespace wz::print {

class PrintDocument;

// Pages `first` to `last` (counting from 0, inclusive) of a finished
// document. The PDF's title is the document's name; its text stays text, in
// embedded fonts.
bool writePdf(const PrintDocument& doc, const QString& path, int first, int last);
// The printer keeps its own paper and margins; pages are drawn from the
// paper's corner in any case.
bool printPages(const PrintDocument& doc, QPrinter& printer, int first, int last);

}  // namespace wz::print
