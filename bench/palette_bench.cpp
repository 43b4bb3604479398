// The palette with 90 threads on a full 999 x 999 design: the panel's whole
// redraw; the sort by usage (a count and a renumbering pass over every cell)
// beside plain passes over the same cells through the engine; the
// conversion of every thread to a 489-thread catalogue.
#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "catalogue_conversion.h"
#include "design_engine.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "palette_entry.h"
#include "palette_sort.h"
#include "thread_catalogue.h"

namespace {

wz::Mainform* window = nullptr;
constexpr int Threads = 90, CatalogueThreads = 489, Side = 999;

void fullDesign() {
  int16_t n = Threads;
  wz::eng::SetMaxPal(&n);
  for (int i = 1; i <= Threads; ++i) {
    wz::palette::PaletteEntry e;
    e.Color = i * 180'000 % 16'777'216;
    e.SymbolColor = e.Color;
    e.Symbol = static_cast<int16_t>(33 + i);
    e.Number = QStringLiteral("DMC %1").arg(i * 37, 6);
    e.Name = QStringLiteral("Thread %1").arg(i);
    e.Info = QStringLiteral("information about thread %1").arg(i);
    wz::palette::writeEntry(i, e);
  }
  wz::eng::setBounds(Side, Side);
  for (int x = 0; x < Side; ++x)
    for (int y = 0; y < Side; ++y) wz::eng::setFull(x, y, 1 + (x / 3 + y / 5) % Threads);
}

void BM_ReDrawPalette90Threads(benchmark::State& state) {
  for (auto _ : state) window->ReDrawPalette();
}

void BM_SortByUsage(benchmark::State& state) {
  for (auto _ : state) wz::palette::sortPalette(window->editor(), wz::palette::PaletteOrder::Usage);
  state.SetItemsProcessed(int64_t(state.iterations()) * Side * Side);
}

// What the sort costs at least: reading every cell once, and writing it.
void BM_ReadEveryCell(benchmark::State& state) {
  for (auto _ : state) {
    int sum = 0;
    for (int x = 0; x <= wz::eng::boundsX(); ++x)
      for (int y = 0; y <= wz::eng::boundsY(); ++y) sum += wz::eng::cell(x, y).Color1;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * Side * Side);
}

void BM_ReadAndRewriteEveryCell(benchmark::State& state) {
  for (auto _ : state) {
    for (int x = 0; x <= wz::eng::boundsX(); ++x)
      for (int y = 0; y <= wz::eng::boundsY(); ++y) {
        const wz::eng::Cell c = wz::eng::cell(x, y);
        wz::eng::setColor1(x, y, c.Color1);
        wz::eng::setColor2(x, y, c.Color2);
      }
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * Side * Side);
}

wz::ThreadCatalogue catalogue() {
  wz::ThreadCatalogue c;
  for (int j = 0; j < CatalogueThreads; ++j)
    c.threads.push_back({QStringLiteral("DMC %1").arg(j, 6), QStringLiteral("Catalogue %1").arg(j),
                         j * 34'253 % 16'777'216});
  return c;
}

// The colours come back each time, so every pass searches the same way.
void BM_ConvertToCatalogue(benchmark::State& state) {
  const wz::ThreadCatalogue target = catalogue();
  std::vector<wz::palette::PaletteEntry> threads;
  for (int i = 1; i <= Threads; ++i) threads.push_back(wz::palette::readEntry(i));
  for (auto _ : state) {
    wz::palette::ConvertToCatalogue(target);
    state.PauseTiming();
    for (int i = 1; i <= Threads; ++i) wz::palette::writeEntry(i, threads[std::size_t(i - 1)]);
    state.ResumeTiming();
  }
}

// The conversion as the command runs it on this design: the undo snapshot,
// the conversion and the redraw of view and panel.
void BM_ConvertWithSnapshotAndRedraw(benchmark::State& state) {
  const wz::ThreadCatalogue target = catalogue();
  for (auto _ : state) {
    window->editor().StoreUndo();
    wz::palette::ConvertToCatalogue(target);
    window->RedrawDesign();
  }
}

}  // namespace

BENCHMARK(BM_ReDrawPalette90Threads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByUsage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEveryCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndRewriteEveryCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertToCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertWithSnapshotAndRedraw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return wz::bench::runInWindow(argc, argv, window, fullDesign); }
