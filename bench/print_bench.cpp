// Chart-like pages written as a PDF, beside as many empty PDF pages written
// in the same run (the cost of the file and its pages alone). Each page holds
// 87 x 135 cells at 14 to the inch on A4 (the most a page shows at that
// size), every cell a coloured square with a symbol over it in one of 90
// thread colours, with the grid lines: what a chart page of a busy design
// records.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "chart_layout.h"
#include "page_output.h"
#include "print_document.h"

namespace {

using wz::print::PrintDocument;

constexpr int Threads = 90;

int32_t threadColour(int i) { return (i * 2654435761u) & 0xFFFFFF; }

void recordPage(PrintDocument& doc, const wz::print::ChartSizes& s, int seed) {
  const int32_t c = s.pCharWidth;
  doc.setFontName(QStringLiteral("Pellinor Software"));
  doc.setFontSize(s.pFontSize);
  for (int i = 0; i <= s.pYBoxes; ++i) {
    for (int j = 0; j <= s.pXBoxes; ++j) {
      const int thread = (seed + i * 7 + j * 3) % Threads;
      const double x = s.pLeftMargin + j * c, y = s.pTopMargin + i * c;
      doc.setPenColour(threadColour(thread));
      doc.setBrushColour(threadColour(thread));
      doc.rectangle(x, y, x + c, y + c);
      doc.setCurrentPosition(s.pLeftMarginChar + j * c, s.pTopMarginChar + i * c);
      doc.text(QString(QChar(static_cast<char16_t>(33 + thread))));
    }
  }
  doc.setPenColour(0);
  for (int k = 0; k <= s.pXBoxes + 1; ++k) {
    doc.setPenWidth(k % 10 == 0 ? 20 : 2);
    const double x = s.pLeftMargin + k * c;
    doc.line(x, s.pTopMargin, x, s.pTopMargin + (s.pYBoxes + 1) * c);
  }
  for (int k = 0; k <= s.pYBoxes + 1; ++k) {
    doc.setPenWidth(k % 10 == 0 ? 20 : 2);
    const double y = s.pTopMargin + k * c;
    doc.line(s.pLeftMargin, y, s.pLeftMargin + (s.pXBoxes + 1) * c, y);
  }
}

void recordChart(PrintDocument& doc, int pages) {
  const auto sizes = wz::print::get_sizes(doc.page(), 14, false);
  doc.setFooter(QStringLiteral("Weftanza||Page %d"));
  doc.startDoc();
  for (int p = 0; p < pages; ++p) {
    if (p > 0) doc.newPage();
    recordPage(doc, *sizes, p);
  }
  doc.endDoc();
}

void recordEmpty(PrintDocument& doc, int pages) {
  doc.startDoc();
  for (int p = 1; p < pages; ++p) doc.newPage();
  doc.endDoc();
}

void BM_RecordChartPages(benchmark::State& state) {
  for (auto _ : state) {
    PrintDocument doc;
    recordChart(doc, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(doc.pageCount());
  }
}

void writeBench(benchmark::State& state, void (*record)(PrintDocument&, int)) {
  const int pages = static_cast<int>(state.range(0));
  PrintDocument doc;
  record(doc, pages);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
  for (auto _ : state) {
    if (!wz::print::writePdf(doc, pdf, 0, pages - 1)) state.SkipWithError("PDF not written");
  }
  state.counters["KiB"] = QFileInfo(pdf).size() / 1024.0;
}

void BM_ChartPagesToPdf(benchmark::State& state) { writeBench(state, recordChart); }
void BM_EmptyPagesToPdf(benchmark::State& state) { writeBench(state, recordEmpty); }

BENCHMARK(BM_RecordChartPages)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartPagesToPdf)->Arg(1)->Arg(10)->Arg(96)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyPagesToPdf)->Arg(1)->Arg(10)->Arg(96)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/PellinorSymbols.ttf"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
