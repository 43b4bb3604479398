/*
 * Runs the windowless --print-pdf command. readPdfRequest checks every argument into a PdfRequest.
 * printPdf then loads the chart and builds a StudioDesign over its used area with cloth style 0.
 * It makes a chart print in the requested style and scale, and streams the pages into a PdfStream
 * that is finished at the end. Bad arguments exit with 2, and failures to load, print or write
 * exit with 1.
 */
#include "print_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <exception>

#include "app_dir.h"
#include "batch_design.h"
#include "document.h"
#include "page_output.h"
#include "print_design.h"
#include "symbol_font.h"

namespace wz {

namespace {

// UsageExit is returned for arguments that cannot be read; FailureExit is returned for loading and
// writing failures.
constexpr int UsageExit = 2, FailureExit = 1;
constexpr int MostSquaresPerInch = 40;

constexpr double MostMarginMm = 100;

const QString Usage = QStringLiteral(
    "usage: wzstudio --print-pdf OUT.pdf [--style 0-4] [--cells SQUARES-PER-INCH]\n"
    "                [--paper A4|Letter|Legal|A3] [--margins MM] [--maker NAME] CHART");

// The papers --paper names.
const std::pair<const char*, QPageSize::PageSizeId> Papers[] = {{"A4", QPageSize::A4},
                                                                {"Letter", QPageSize::Letter},
                                                                {"Legal", QPageSize::Legal},
                                                                {"A3", QPageSize::A3}};

// Matches without regard to case, so "letter" gives QPageSize::Letter; an unknown name gives
// nothing.
std::optional<QPageSize::PageSizeId> paperNamed(const QString& name) {
  for (const auto& [text, id] : Papers)
    if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return id;
  return std::nullopt;
}

// The message is always printed; a code of 0 is used for notices whose result the caller ignores.
int fail(const QString& message, int code = FailureExit) {
  QTextStream(stderr) << "wzstudio: " << message << '\n';
  return code;
}

// Text that is not a whole number fails toInt, so "4.5" gives nothing, as does 5 when `high` is 4.
std::optional<int> number(const QString& text, int low, int high) {
  bool ok = false;
  const int n = text.toInt(&ok);
  return ok && n >= low && n <= high ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

// The units are switched to millimetres before the margins are set, so that they are read in
// millimetres; without --margins the default layout's margins stay.
QPageLayout PdfRequest::pageLayout() const {
  QPageLayout layout = print::defaultPageLayout();
  layout.setPageSize(QPageSize(paper));
  if (marginsMm) {
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMargins({*marginsMm, *marginsMm, *marginsMm, *marginsMm});
  }
  return layout;
}

bool wantsPrintPdf(const QStringList& arguments) { return arguments.contains(PrintPdfSwitch); }

std::optional<PdfRequest> readPdfRequest(const QStringList& arguments, const QString& currentDir,
                                         QString& error) {
  PdfRequest r;
  const QDir here(currentDir);
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    // An option given as the last argument has no value, so it falls through to the usage error.
    const bool hasValue = i + 1 < arguments.size();
    if (a == PrintPdfSwitch && hasValue) {
      r.output = here.absoluteFilePath(arguments[++i]);
    } else if (a == QStringLiteral("--style") && hasValue) {
      const auto n = number(arguments[++i], 0, 4);
      // The comma expression stores the message in `error` and returns nothing.
      if (!n) return error = QStringLiteral("--style takes 0 to 4."), std::nullopt;
      r.style = *n;
    } else if (a == QStringLiteral("--cells") && hasValue) {
      const auto n = number(arguments[++i], 1, MostSquaresPerInch);
      if (!n)
        return error = QStringLiteral("--cells takes 1 to %1 squares per inch.")
                           .arg(MostSquaresPerInch),
               std::nullopt;
      r.squaresPerInch = *n;
    } else if (a == QStringLiteral("--paper") && hasValue) {
      const auto id = paperNamed(arguments[++i]);
      if (!id)
        return error = QStringLiteral("--paper takes A4, Letter, Legal or A3."), std::nullopt;
      r.paper = *id;
    } else if (a == QStringLiteral("--margins") && hasValue) {
      bool ok = false;
      const double mm = arguments[++i].toDouble(&ok);
      if (!ok || mm < 0 || mm > MostMarginMm)
        return error = QStringLiteral("--margins takes 0 to %1 millimetres.").arg(MostMarginMm),
               std::nullopt;
      r.marginsMm = mm;
    } else if (a == MakerSwitch && hasValue) {
      // readWzwMaker fills `error` itself when the name is not known.
      const std::optional<WzwMaker> maker = readWzwMaker(arguments[++i], error);
      if (!maker) return std::nullopt;
      r.maker = *maker;
    } else if (!a.startsWith(QLatin1String("--")) && r.chart.isEmpty()) {
      r.chart = here.absoluteFilePath(a);
    } else {
      return error = Usage, std::nullopt;
    }
  }
  // Both OUT.pdf and CHART are required, whatever the order of the arguments.
  if (r.output.isEmpty() || r.chart.isEmpty()) return error = Usage, std::nullopt;
  return r;
}

int printPdf(const QString& appDir, const QStringList& arguments, const QString& currentDir) {
  QString error;
  const auto request = readPdfRequest(arguments, currentDir, error);
  if (!request) return fail(error, UsageExit);
  editor::Document doc;
  try {
    // Loading can throw when the stitch engine is missing; that case is caught below and exits
    // with FailureExit.
    const BatchLoad load = loadDesignFile(appDir, request->chart, doc, request->maker);
    if (!load.loaded) return fail(load.error);
    // A notice is shown on standard error but does not stop the print.
    if (!load.notice.isEmpty()) fail(load.notice, 0);
  } catch (const std::exception& e) {
    return fail(QStringLiteral("the stitch engine could not be loaded: %1").arg(e.what()));
  }
  loadSymbolFont(appDir);
  const print::DesignChartSource source(doc.DesignBackStitches, doc.DesignFrenchKnots);
  const print::StudioDesign design =
      studioDesign(doc, source, usedPrintArea(doc), 0, SymbolFontName);
  print::StudioSettings settings;
  settings.style = request->style;
  print::ChartPrint chart = print::chartPrintFor(design, settings);
  // The scale from --cells replaces whatever chartPrintFor chose.
  chart.squaresPerInch = request->squaresPerInch;
  // Each page goes to the file as it is finished, so a big chart does not
  // have to be held whole in memory.
  print::PdfStream pages(request->output);
  pages.setPageLayout(request->pageLayout());
  pages.setDocName(print::printDocumentName(request->chart));
  pages.setFooter(print::pageFooter(design.footers, settings.optFooter));
  // do_grid returns false when the chart has nothing to print at this scale.
  if (!print::do_grid(pages, source, chart))
    return fail(QStringLiteral("%1 has nothing to print at this size.").arg(request->chart));
  // Writing errors surface only here, once every page has been streamed.
  if (!pages.finish())
    return fail(QStringLiteral("the PDF file could not be written: %1").arg(request->output));
  QTextStream(stdout) << pages.pageCount() << " pages written to " << request->output << '\n';
  return 0;
}

}  // namespace wz
