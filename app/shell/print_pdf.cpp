#include "print_pdf.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <exception>

#include "app_dir.h"
#include "chart_commands.h"
#include "chart_file.h"
#include "design_engine.h"
#include "design_reset.h"
#include "document.h"
#include "engine.h"
#include "page_output.h"
#include "palette_file.h"
#include "print_design.h"
#include "symbol_font.h"

namespace wz {

namespace {

constexpr int UsageExit = 2, FailureExit = 1;
constexpr int16_t PaletteSize = 50;
constexpr int MostSquaresPerInch = 40;

const QString Usage = QStringLiteral(
    "usage: wzstudio --print-pdf OUT.pdf [--style 0-4] [--cells SQUARES-PER-INCH] CHART");

int fail(const QString& message, int code = FailureExit) {
  QTextStream(stderr) << "wzstudio: " << message << '\n';
  return code;
}

std::optional<int> number(const QString& text, int low, int high) {
  bool ok = false;
  const int n = text.toInt(&ok);
  return ok && n >= low && n <= high ? std::optional<int>(n) : std::nullopt;
}

// The engine as the main window starts it, then the chart read into it.
bool loadChart(const QString& appDir, const QString& path, editor::Document& doc, QString& error) {
  eng::bindEngineLibrary((appDir + EngineLibraryName).toStdString());
  int16_t palette = PaletteSize;
  eng::SetMaxPal(&palette);
  editor::ToolState tools;
  editor::resetDesign(doc, tools);
  ChartReading reading = readChartFile(path);
  if (reading.problem == ChartProblem::None &&
      eng::LoadData(QFile::encodeName(path).constData()) == 0)
    reading.problem = ChartProblem::Damaged;
  if (reading.problem != ChartProblem::None) {
    error = QStringLiteral("%1 is not a chart this program can read.").arg(path);
    return false;
  }
  if (!reading.contents->hasBlock) loadDefaultPalette(appDir + DefaultPaletteFile);
  takeChartHeader(doc, *reading.contents);
  doc.CurrentFileName = path;
  return true;
}

}  // namespace

bool wantsPrintPdf(const QStringList& arguments) { return arguments.contains(PrintPdfSwitch); }

std::optional<PdfRequest> readPdfRequest(const QStringList& arguments, const QString& currentDir,
                                         QString& error) {
  PdfRequest r;
  const QDir here(currentDir);
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (a == PrintPdfSwitch && hasValue) {
      r.output = here.absoluteFilePath(arguments[++i]);
    } else if (a == QStringLiteral("--style") && hasValue) {
      const auto n = number(arguments[++i], 0, 4);
      if (!n) return error = QStringLiteral("--style takes 0 to 4."), std::nullopt;
      r.style = *n;
    } else if (a == QStringLiteral("--cells") && hasValue) {
      const auto n = number(arguments[++i], 1, MostSquaresPerInch);
      if (!n)
        return error = QStringLiteral("--cells takes 1 to %1 squares per inch.")
                           .arg(MostSquaresPerInch),
               std::nullopt;
      r.squaresPerInch = *n;
    } else if (!a.startsWith(QLatin1String("--")) && r.chart.isEmpty()) {
      r.chart = here.absoluteFilePath(a);
    } else {
      return error = Usage, std::nullopt;
    }
  }
  if (r.output.isEmpty() || r.chart.isEmpty()) return error = Usage, std::nullopt;
  return r;
}

int printPdf(const QString& appDir, const QStringList& arguments, const QString& currentDir) {
  QString error;
  const auto request = readPdfRequest(arguments, currentDir, error);
  if (!request) return fail(error, UsageExit);
  editor::Document doc;
  try {
    if (!loadChart(appDir, request->chart, doc, error)) return fail(error);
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
  chart.squaresPerInch = request->squaresPerInch;
  print::PrintDocument pages;
  pages.setDocName(print::printDocumentName(request->chart));
  pages.setFooter(print::pageFooter(design.footers, settings.optFooter));
  if (!print::do_grid(pages, source, chart))
    return fail(QStringLiteral("%1 has nothing to print at this size.").arg(request->chart));
  if (!print::writePdf(pages, request->output, 0, pages.pageCount() - 1))
    return fail(QStringLiteral("the PDF file could not be written: %1").arg(request->output));
  QTextStream(stdout) << pages.pageCount() << " pages written to " << request->output << '\n';
  return 0;
}

}  // namespace wz
