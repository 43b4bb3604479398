// Saving and opening a full 999 x 999 chart (every cell stitched, 90 threads,
// 10,000 backstitches and 10,000 knots) through the program's own paths,
// each beside a plain write or read of the same number of bytes.
//
// The save goes through a temporary file, the engine's block writer, fsync
// and a rename; its baseline writes the same bytes with one QFile and fsyncs
// them too, so the gap is what the safe save costs. The open reads and checks
// the whole file, then the engine reads its block again; its baseline reads
// the file once. Files go to the temporary folder ($TMPDIR), so the numbers
// are that disk's. Rates are of wall time: waiting for the disk is the cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <random>

#include "back_stitches.h"
#include "chart_file.h"
#include "chart_save.h"
#include "design_engine.h"
#include "engine.h"
#include "french_knots.h"

namespace {

constexpr int Side = 999, Threads = 90, Marks = 10'000;

struct Design {
  wz::ChartHeader header;
  wz::BackStitches lines;
  wz::FrenchKnots knots;
};

Design* design = nullptr;

QString benchFile(const char* name) { return QDir::temp().filePath(QString::fromLatin1(name)); }

void fillPalette() {
  int16_t top = Threads;
  wz::eng::SetMaxPal(&top);
  for (int16_t i = 1; i <= Threads; ++i) {
    int32_t colour = int32_t(i * 2'654'435) & 0xFFFFFF;
    int16_t symbol = int16_t(32 + i), strands = 2;
    const QByteArray number = QByteArray::number(300 + i), name = "Thread " + number;
    wz::eng::SetPalColor(&i, &colour);
    wz::eng::SetPalSymbol(&i, &symbol);
    wz::eng::SetPalStrands(&i, &strands);
    wz::eng::SetPalNumber(&i, number.constData());
    wz::eng::SetPalName(&i, name.constData());
  }
}

void fillDesign(Design& d) {
  wz::eng::setBounds(Side, Side);
  fillPalette();
  for (int x = 0; x < Side; ++x)
    for (int y = 0; y < Side; ++y) wz::eng::setFull(x, y, 1 + (x * 7 + y) % Threads);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(3, Side - 3), step(-3, 3);
  for (int i = 0; i < Marks; ++i) {
    const float x = at(random), y = at(random);
    const auto colour = static_cast<int16_t>(1 + i % Threads);
    d.lines.Add({}, x, y, x + step(random), y + step(random), colour);
    d.knots.Add({}, at(random), at(random), colour, i % 3 == 0 ? -1 : 0);
  }
  d.header.comments = QStringLiteral("A full chart for the benchmark");
  d.header.width = Side;
  d.header.height = Side;
}

bool saveDesign(const QString& path) {
  return wz::saveChartFile(path, wz::encodeChartHead(design->header, design->lines, design->knots))
      .saved;
}

qint64 savedChartBytes() {
  const QString path = benchFile("wz-bench-size.chart");
  if (!saveDesign(path)) return 0;
  const qint64 size = QFileInfo(path).size();
  QFile::remove(path);
  return size;
}

void BM_SaveChart(benchmark::State& state) {
  const QString path = benchFile("wz-bench-save.chart");
  const qint64 bytes = savedChartBytes();
  for (auto _ : state)
    if (!saveDesign(path)) state.SkipWithError("the chart was not saved");
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
  QFile::remove(path);
}

void BM_PlainWriteWithFsync(benchmark::State& state) {
  const QString path = benchFile("wz-bench-write.bin");
  const QByteArray bytes(savedChartBytes(), '\1');
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
      state.SkipWithError("the file was not written");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
  QFile::remove(path);
}

void BM_OpenChart(benchmark::State& state) {
  const QString path = benchFile("wz-bench-open.chart");
  if (!saveDesign(path)) state.SkipWithError("the chart was not saved");
  const QByteArray name = QFile::encodeName(path);
  for (auto _ : state) {
    const wz::ChartReading reading = wz::readChartFile(path);
    if (reading.problem != wz::ChartProblem::None || wz::eng::LoadData(name.constData()) == 0)
      state.SkipWithError("the chart was not read");
    benchmark::DoNotOptimize(reading);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(path).size());
  QFile::remove(path);
}

void BM_PlainRead(benchmark::State& state) {
  const QString path = benchFile("wz-bench-read.bin");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(savedChartBytes(), '\1')) < 0)
      state.SkipWithError("the file was not written");
  }
  const qint64 size = QFileInfo(path).size();
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("the file was not read");
    benchmark::DoNotOptimize(file.readAll());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * size);
  QFile::remove(path);
}

// Where the open's time goes: the checks alone, on bytes already in memory.
void BM_CheckChartInMemory(benchmark::State& state) {
  const QString path = benchFile("wz-bench-check.chart");
  if (!saveDesign(path)) state.SkipWithError("the chart was not saved");
  QFile file(path);
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  QFile::remove(path);
  for (auto _ : state) benchmark::DoNotOptimize(wz::readChart(bytes));
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

BENCHMARK(BM_SaveChart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteWithFsync)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenChart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckChartInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  wz::eng::bindEngineLibrary(
      (QCoreApplication::applicationDirPath() + QStringLiteral("/libwze32.so")).toStdString());
  Design d;
  design = &d;
  fillDesign(d);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
