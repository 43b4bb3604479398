// Whole-view drawing of a full 999 x 999 design onto a 1600 x 1000 view, each
// style beside a plain fill of the same surface.
#include <benchmark/benchmark.h>

#include <QFontDatabase>
#include <QGuiApplication>

#include "platform/surface.h"
#include "wze32/wze32.h"

namespace {

constexpr int ViewW = 1600, ViewH = 1000;

// Builds the design once per process: the static flag makes every later benchmark reuse the same
// grid and palette instead of spending its setup refilling all 998,001 cells.
void fullDesign() {
  static bool done = false;
  if (done) return;
  done = true;
  // The engine takes each value as the address of the caller's 16-bit variable, so even constants
  // need named locals.
  int16_t side = 999, top = 90, zero = 0;
  SetBounds(&side, &side);
  SetOrigin(&zero, &zero);
  SetMaxPal(&top);
  for (int16_t i = 1; i <= 90; ++i) {
    int32_t c = (i * 2654435761u) & 0xFFFFFF;
    // Symbol codes stay within 33..123, the range the symbol font test checks, and strands cycle
    // through 1..3.
    int16_t symbol = int16_t(33 + i % 91), strands = int16_t(1 + i % 3);
    SetPalColor(&i, &c);
    SetPalSymbolColor(&i, &c);
    SetPalSymbol(&i, &symbol);
    SetPalStrands(&i, &strands);
  }
  for (int16_t x = 0; x < 999; ++x) {
    for (int16_t y = 0; y < 999; ++y) {
      // Palette indices run 1..90 in diagonal bands; for example, x=7, y=12 gives 1 + (2 + 2) % 90
      // = 5.
      int16_t c = int16_t(1 + (x / 3 + y / 5) % 90);
      SetFull(&x, &y, &c);
      // Cells where x+y is a multiple of 17 also get a direction of 1 or 2 by column parity, and a
      // second colour one index on, with 90 wrapping to 1.
      if ((x + y) % 17 == 0) {  // some half stitches, as real designs have
        int16_t dir = int16_t(1 + x % 2), c2 = int16_t(1 + c % 90);
        SetDirect(&x, &y, &dir);
        SetColor2(&x, &y, &c2);
      }
    }
  }
}

// A view-sized surface that is released when the benchmark function returns.
struct View {
  int32_t dc = platform::createSurface(ViewW, ViewH);
  ~View() { platform::releaseSurface(dc); }
};

void BM_PlainFill(benchmark::State& state) {
  View view;
  platform::Surface& s = *platform::surfaceFor(view.dc);
  for (auto _ : state) s.fillRect(QRect(0, 0, ViewW, ViewH), platform::rgb(1, 2, 3));
}

void BM_DrawBlocks(benchmark::State& state) {
  fullDesign();
  View view;
  // The argument is the pixel size of a cell, so 3 gives 533 x 333 cells and 20 gives 80 x 50.
  const int16_t cell = int16_t(state.range(0));
  for (auto _ : state) {
    int16_t cols = int16_t(ViewW / cell), rows = int16_t(ViewH / cell), mode = 0, fill = 0,
            cw = cell, ch = cell;
    DrawBlocks(&view.dc, &cols, &rows, &cw, &ch, &mode, &fill);
  }
}

void BM_DrawSymbols(benchmark::State& state) {
  fullDesign();
  View view;
  const int16_t cell = int16_t(state.range(0));
  // The symbol size is three quarters of the cell, e.g. 15 at 20 pixels.
  double size = cell * 0.75;
  for (auto _ : state) {
    int16_t cols = int16_t(ViewW / cell), rows = int16_t(ViewH / cell), mode = 1, cw = cell,
            ch = cell;
    DrawSymbols(&view.dc, &cols, &rows, &cw, &ch, &mode, &size);
  }
}

void BM_DrawStitches(benchmark::State& state) {
  fullDesign();
  View view, texture;
  const int16_t cell = int16_t(state.range(0));
  for (auto _ : state) {
    int16_t cols = int16_t(ViewW / cell), rows = int16_t(ViewH / cell), cs = cell;
    DrawStitches(&view.dc, &texture.dc, &cols, &rows, &cs);
  }
}

void BM_Render(benchmark::State& state) {
  fullDesign();
  const int32_t dc = platform::createSurface(1000, 1000);
  int32_t handle = dc;
  // Render takes the handle's address, so it is passed through a copy.
  for (auto _ : state) Render(&handle);
  platform::releaseSurface(dc);
}

void BM_PlainFillMiniature(benchmark::State& state) {
  const int32_t dc = platform::createSurface(1000, 1000);
  platform::Surface& s = *platform::surfaceFor(dc);
  for (auto _ : state) s.fillRect(QRect(0, 0, 1000, 1000), platform::rgb(1, 2, 3));
  platform::releaseSurface(dc);
}

BENCHMARK(BM_PlainFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBlocks)->Arg(3)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSymbols)->Arg(3)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawStitches)->Arg(3)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFillMiniature)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Falls back to the offscreen platform so the benchmarks run without a display, while keeping
  // any platform already set.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The symbol font is expected beside the executable and must be registered before any symbol is
  // drawn.
  QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() +
                                    "/PellinorSymbols.ttf");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
