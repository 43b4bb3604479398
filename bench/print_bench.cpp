// A whole chart printed to PDF, beside as many empty PDF pages written in
// the same run (the cost of the file and its pages alone). The design is
// square, every cell a full stitch in one of 90 threads, printed at 14
// squares to the inch on A4 in "Black symbols on Colour" (a coloured square
// and a symbol a cell, the busiest style) with grid lines and the key pages:
// 999 x 999 cells make 96 chart pages.
//
// BM_PreviewFirstPage times the print studio's preview of that chart up to
// its first page shown, beside the same with every page drawn first.
//
// BM_CommandPdf runs `wzstudio --print-pdf` on a saved 999 x 999 chart of the
// same kind, and beside it this program itself as a plain Qt writer of the
// same cells (a filled square and a one-character symbol each, with grid
// lines, through QPdfWriter at 1440 dpi): both as child processes, so that
// their CPU time and peak resident memory come from getrusage alone.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstring>

#include "back_stitches.h"
#include "chart_document.h"
#include "chart_file.h"
#include "chart_save.h"
#include "design_engine.h"
#include "engine.h"
#include "french_knots.h"
#include "page_output.h"
#include "page_preview.h"
#include "print_control.h"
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

wz::print::ChartPrint busyPrint(int side) {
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
  return print;
}

void recordChart(PrintDocument& doc, int side) {
  doc.setFooter(QStringLiteral("Weftanza||Page %d"));
  wz::print::do_grid(doc, BusyDesign(), busyPrint(side));
}

// The print studio's preview of the 999 x 999 chart, from the start of the
// build to its first page painted at the studio's 33 %. Argument 0: chart
// pages drawn as they are shown; 1 (the baseline, as the preview was built
// before): every page drawn first.
void BM_PreviewFirstPage(benchmark::State& state) {
  static const BusyDesign design;
  wz::print::PrintControl control;
  control.resize(900, 700);
  control.setZoom(33);
  control.setFooter(QStringLiteral("Weftanza||Page %d"));
  const wz::print::ChartPrint print = busyPrint(999);
  auto* page = control.findChild<wz::print::PagePreview*>();
  const auto drawn =
      state.range(0) == 0 ? wz::print::ChartPagesDrawn::WhenRead : wz::print::ChartPagesDrawn::Now;
  for (auto _ : state) {
    wz::print::do_grid(control, design, print, {}, drawn);
    benchmark::DoNotOptimize(page->grab());
  }
  state.counters["pages"] = control.pageCount();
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

// The plain writer: A4 with margins of an inch, 14 cells to the inch, every
// page as full of cells as it holds, each cell a filled square and its
// symbol in a pen of its own colour, then the page's grid, heavy every tenth.
void plainPdf(const QString& path, int side) {
  QPdfWriter pdf(path);
  pdf.setResolution(1440);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
  QPainter p(&pdf);
  QFont font(QStringLiteral("Pellinor Software"));
  const double cell = 1440.0 / 14;
  font.setPixelSize(static_cast<int>(cell * 0.8));
  p.setFont(font);
  const int across = static_cast<int>((11906 - 2880) / cell);
  const int down = static_cast<int>((16838 - 2880) / cell);
  const BusyDesign design;
  for (int top = 0; top < side; top += down) {
    for (int left = 0; left < side; left += across) {
      if (top > 0 || left > 0) pdf.newPage();
      const int w = std::min(across, side - left), h = std::min(down, side - top);
      for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
          const int entry = design.cell(left + j, top + i).color1;
          const QRectF box(1440 + j * cell, 1440 + i * cell, cell, cell);
          p.fillRect(box, QColor::fromRgb(design.colour(entry)));
          p.setPen(QColor::fromRgb(design.symbolColour(entry)));
          p.drawText(box.bottomLeft() + QPointF(cell * 0.1, -cell * 0.2),
                     QString(QChar(design.symbol(entry))));
        }
      }
      for (int k = 0; k <= w; ++k) {
        p.setPen(QPen(Qt::black, (left + k) % 10 == 0 ? 20 : 2));
        p.drawLine(QPointF(1440 + k * cell, 1440), QPointF(1440 + k * cell, 1440 + h * cell));
      }
      for (int k = 0; k <= h; ++k) {
        p.setPen(QPen(Qt::black, (top + k) % 10 == 0 ? 20 : 2));
        p.drawLine(QPointF(1440, 1440 + k * cell), QPointF(1440 + w * cell, 1440 + k * cell));
      }
    }
  }
}

// A chart file of the busy design, for the command to print.
bool saveBusyChart(const QString& path, int side) {
  wz::eng::setBounds(side, side);
  int16_t top = Threads;
  wz::eng::SetMaxPal(&top);
  const BusyDesign design;
  for (int16_t i = 1; i <= Threads; ++i) {
    int32_t colour = design.colour(i);
    int16_t symbol = static_cast<int16_t>(design.symbol(i)), strands = 2;
    const QByteArray number = QByteArray::number(100 + i), name = "Thread " + number;
    wz::eng::SetPalColor(&i, &colour);
    wz::eng::SetPalSymbol(&i, &symbol);
    wz::eng::SetPalStrands(&i, &strands);
    wz::eng::SetPalNumber(&i, number.constData());
    wz::eng::SetPalName(&i, name.constData());
  }
  for (int x = 0; x < side; ++x)
    for (int y = 0; y < side; ++y) wz::eng::setFull(x, y, design.cell(x, y).color1);
  wz::ChartHeader header;
  header.width = static_cast<int16_t>(side);
  header.height = static_cast<int16_t>(side);
  return wz::saveChartFile(path, wz::encodeChartHead(header, {}, {})).saved;
}

struct ChildCost {
  double cpuSeconds = -1;
  double peakMiB = 0;
};

// Runs a program to its end; its CPU time (user and system) and peak RSS.
ChildCost runChild(const QStringList& arguments) {
  std::vector<QByteArray> bytes;
  for (const QString& a : arguments) bytes.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& b : bytes) argv.push_back(b.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  rusage use{};
  if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {};
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return {seconds(use.ru_utime) + seconds(use.ru_stime), use.ru_maxrss / 1024.0};
}

// Argument 0: `wzstudio --print-pdf`; 1: the plain writer; 2: the
// `wzstudio` in the folder $WZ_PRINT_BENCH_BEFORE (another build, such as
// the one before a change), when it is set. The time shown is the child's
// CPU time.
void BM_CommandPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString chart = dir.filePath(QStringLiteral("busy.chart"));
  const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
  QString bin = QCoreApplication::applicationDirPath();
  if (state.range(0) == 2) bin = qEnvironmentVariable("WZ_PRINT_BENCH_BEFORE");
  if (bin.isEmpty()) return state.SkipWithError("WZ_PRINT_BENCH_BEFORE not set");
  if (state.range(0) != 1 && !saveBusyChart(chart, 999))
    return state.SkipWithError("chart not saved");
  const QStringList command =
      state.range(0) != 1
          ? QStringList{bin + QStringLiteral("/wzstudio"),
                        QStringLiteral("--print-pdf"),
                        pdf,
                        QStringLiteral("--style"),
                        QStringLiteral("3"),
                        QStringLiteral("--cells"),
                        QStringLiteral("14"),
                        chart}
          : QStringList{bin + QStringLiteral("/print_bench"), QStringLiteral("--plain-pdf"), pdf};
  ChildCost cost;
  for (auto _ : state) {
    cost = runChild(command);
    if (cost.cpuSeconds < 0) state.SkipWithError("the child failed");
    state.SetIterationTime(std::max(cost.cpuSeconds, 1e-9));
  }
  state.counters["peak_MiB"] = cost.peakMiB;
  state.counters["KiB"] = QFileInfo(pdf).size() / 1024.0;
}

BENCHMARK(BM_CommandPdf)
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewFirstPage)->Arg(0)->Arg(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordChart)->Arg(87)->Arg(999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartToPdf)->Arg(87)->Arg(999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyPagesToPdf)->Arg(87)->Arg(999)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/PellinorSymbols.ttf"));
  if (argc == 3 && std::strcmp(argv[1], "--plain-pdf") == 0) {
    plainPdf(QString::fromLocal8Bit(argv[2]), 999);
    return 0;
  }
  wz::eng::bindEngineLibrary(
      (QCoreApplication::applicationDirPath() + QStringLiteral("/libwze32.so")).toStdString());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
