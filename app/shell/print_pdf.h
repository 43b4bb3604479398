// wzstudio --print-pdf OUT.pdf [--style N] [--cells N] [--paper NAME]
// [--margins MM] [--maker NAME] CHART: a chart (or an old-format pattern, or
// an Open Cross-Stitch file) printed to PDF without a window, on A4 with
// one-inch margins unless told, in the studio's default options. Reads no
// stored settings and writes none.
#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <optional>

#include "wzw_threads.h"

namespace wz {

inline const QString PrintPdfSwitch = QStringLiteral("--print-pdf");

struct PdfRequest {
  QString output, chart;
  int style = 1;           // 0 colour blocks .. 4 stitches
  int squaresPerInch = 8;  // cells to the inch
  QPageSize::PageSizeId paper = QPageSize::A4;
  std::optional<double> marginsMm;  // all four; one inch unless told
  WzwMaker maker = WzwMakers[0];    // an old-format pattern's threads

  QPageLayout pageLayout() const;
};

// Whether the arguments ask for a PDF.
bool wantsPrintPdf(const QStringList& arguments);

// The request, or the reason it cannot be read in `error`. Relative paths
// start at `currentDir`.
std::optional<PdfRequest> readPdfRequest(const QStringList& arguments, const QString& currentDir,
                                         QString& error);

// Prints the chart; 0 when the PDF was written, else non-zero with the
// reason on standard error.
int printPdf(const QString& appDir, const QStringList& arguments, const QString& currentDir);

}  // namespace wz
