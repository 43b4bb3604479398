// A whole chart printed to PDF, beside as many empty PDF pages written in
// the same run (the cost of the file and its pages alone). The design is
// square, every cell a full stitch in one of 90 threads, printed at 14
// squares to the inch on A4 in "Black symbols on Colour" (a coloured square
// and a symbol a cell, the busiest style) with grid lines and the key pages:
// 999 x 999 cells make 96 chart pages.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "chart_document.h"
#include "page_output.h"
#include "print_document.h"

namespace {

using wz::print::PrintDocument;

constexpr int Threads = 90;

class BusyDesign : public wz::print::ChartSource {
 public:
  wz::print::StitchCellData cell(int x, int y) const override {
    return {1 + (x * 7 + y * 3) % Threads, 0, 0};
  }
  int32_t colour(int entry) const override { return (entry * 2654435761u) & 0xFFFFFF; }
  int32_t symbolColour(int entry) const override { return colour(entry) ^ 0x808080; }
  int symbol(int entry) const override { return 33 + entry; }
  int strands(int) const override { return 2; }
  void drawBackstitches(wz::PrintCanvas&, int16_t, int16_t, double, double, double,
                        double) const override {}
  void drawKnots(wz::PrintCanvas&, int16_t, int16_t, double, double, double, double,
                 bool) const override {}
};

void recordChart(PrintDocument& doc, int side) {
  wz::print::ChartPrint print;
  print.area = {0, 0, side - 1, side - 1};
  print.squaresPerInch = 14;
  print.options.style = 3;
  print.options.symbolFont = QStringLiteral("Pellinor Software");
  wz::print::FullKey key{side, side, 14, {}, true, {}, 3, print.options.symbolFont};
  for (int i = 1; i <= Threads; ++i)
    key.entries.push_back({i,
                           BusyDesign().colour(i),
                           BusyDesign().symbolColour(i),
                           33 + i,
                           QString::number(100 + i),
                           QStringLiteral("Thread %1").arg(i),
                           {},
                           2,
                           side * side / Threads});
  print.fullKey = key;
  doc.setFooter(QStringLiteral("Weftanza||Page %d"));
  wz::print::do_grid(doc, BusyDesign(), print);
}

void recordEmpty(PrintDocument& doc, int pages) {
  doc.startDoc();
  for (int p = 1; p < pages; ++p) doc.newPage();
  doc.endDoc();
}

void BM_RecordChart(benchmark::State& state) {
  for (auto _ : state) {
    PrintDocument doc;
    recordChart(doc, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(doc.pageCount());
  }
}

void writePdf(benchmark::State& state, const PrintDocument& doc) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
  for (auto _ : state) {
    if (!wz::print::writePdf(doc, pdf, 0, doc.pageCount() - 1))
      state.SkipWithError("PDF not written");
  }
  state.counters["pages"] = doc.pageCount();
  state.counters["KiB"] = QFileInfo(pdf).size() / 1024.0;
}

// Argument: the side of the square design in cells.
void BM_ChartToPdf(benchmark::State& state) {
  PrintDocument doc;
  recordChart(doc, static_cast<int>(state.range(0)));
  writePdf(state, doc);
}

// The same number of pages, empty.
void BM_EmptyPagesToPdf(benchmark::State& state) {
  PrintDocument chart, doc;
  recordChart(chart, static_cast<int>(state.range(0)));
  recordEmpty(doc, chart.pageCount());
  writePdf(state, doc);
}

BENCHMARK(BM_RecordChart)->Arg(87)->Arg(999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartToPdf)->Arg(87)->Arg(999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyPagesToPdf)->Arg(87)->Arg(999)->Unit(benchmark::kMillisecond);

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
