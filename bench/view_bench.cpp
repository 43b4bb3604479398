// RedrawDesign of a maximised window (a view of about 1600 x 1000 pixels) on a
// full 999 x 999 design, in every view style at 3, 8 and 20 pixels per cell,
// beside the engine's drawing call alone and a plain fill of the view.
// BM_RedrawAtSize and BM_PlainFillAtSize do the same on a view of exactly
// 1920 x 1080 and 3840 x 2160 pixels, to show how the redraw grows with the
// view (the fill grows as the pixels do).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <algorithm>

#include "app_state.h"
#include "bench_window.h"
#include "design_engine.h"
#include "design_pipeline.h"
#include "design_view.h"
#include "engine.h"
#include "engine_values.h"
#include "main_window.h"
#include "scripted_prompter.h"

namespace {

using wz::eng::v16;

wz::Mainform* window = nullptr;

void fullDesign() {
  wz::eng::SetBounds(v16(999), v16(999));
  for (int x = 0; x < 999; ++x)
    for (int y = 0; y < 999; ++y) wz::eng::SetFull(v16(x), v16(y), v16(1 + (x / 3 + y / 5) % 50));
}

void setZoom(int zoom) {
  window->editor().view.ZoomPixels = static_cast<int16_t>(zoom);
  window->LayoutDesignView();
}

void BM_RedrawDesign(benchmark::State& state) {
  window->editor().view.ViewMode = static_cast<int32_t>(state.range(0));
  setZoom(static_cast<int>(state.range(1)));
  for (auto _ : state) window->RedrawDesign();
}

// The view given exactly `width` x `height` pixels, its cells those that fit.
void setViewSize(int width, int height, int zoom) {
  wz::DesignView* view = window->designView();
  view->resize(width, height);
  view->fitImage();
  wz::editor::ViewState& v = window->editor().view;
  v.ZoomPixels = static_cast<int16_t>(zoom);
  v.ViewCols = static_cast<int16_t>(std::min(999, width / zoom));
  v.ViewRows = static_cast<int16_t>(std::min(999, height / zoom));
  view->cellSize = zoom;
}

constexpr int Sizes[][2] = {{1920, 1080}, {3840, 2160}};

// Arguments: style, zoom, size (0: 1920 x 1080, 1: 3840 x 2160).
void BM_RedrawAtSize(benchmark::State& state) {
  const auto* size = Sizes[state.range(2)];
  window->editor().view.ViewMode = static_cast<int32_t>(state.range(0));
  setViewSize(size[0], size[1], static_cast<int>(state.range(1)));
  for (auto _ : state) window->RedrawDesign();
  window->LayoutDesignView();
}

void BM_PlainFillAtSize(benchmark::State& state) {
  const auto* size = Sizes[state.range(0)];
  setViewSize(size[0], size[1], 8);
  QImage& image = window->designView()->image();
  for (auto _ : state) image.fill(Qt::white);
  state.counters["pixels"] = image.width() * image.height();
  window->LayoutDesignView();
}

void stylesZoomsAndSizes(benchmark::internal::Benchmark* b) {
  for (int size = 0; size <= 1; ++size)
    for (int mode = 0; mode <= 4; ++mode)
      for (int zoom : {3, 8, 20}) b->Args({mode, zoom, size});
  b->Unit(benchmark::kMillisecond);
}

void BM_EngineCallAlone(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  setZoom(static_cast<int>(state.range(1)));
  const wz::editor::ViewState& v = window->editor().view;
  const wz::eng::RenderArea area{
      window->designView()->surface(),   v.ViewCols,        v.ViewRows, v.ZoomPixels,
      window->pipeline().clothSurface(), v.ZoomPixels * 0.6};
  for (auto _ : state) wz::eng::render(area, static_cast<wz::eng::ViewStyle>(mode));
}

void BM_PlainFillOfTheView(benchmark::State& state) {
  QImage& image = window->designView()->image();
  for (auto _ : state) image.fill(Qt::white);
  state.counters["pixels"] = image.width() * image.height();
}

// What a paint of the whole view costs while the view keeps its picture:
// the kept image copied to a window-sized surface, as the paint event does.
// A view that kept no picture would pay BM_RedrawDesign at every paint
// instead (a rubber band's move repaints the whole view).
void BM_PaintOfTheKeptImage(benchmark::State& state) {
  const QImage& image = window->designView()->image();
  QImage backingStore(image.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&backingStore);
    p.drawImage(0, 0, image);
  }
  state.counters["pixels"] = image.width() * image.height();
}

void modesAndZooms(benchmark::internal::Benchmark* b) {
  for (int mode = 0; mode <= 4; ++mode)
    for (int zoom : {3, 8, 20}) b->Args({mode, zoom});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PlainFillOfTheView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintOfTheKeptImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawDesign)->Apply(modesAndZooms);
BENCHMARK(BM_EngineCallAlone)->Apply(modesAndZooms);
BENCHMARK(BM_PlainFillAtSize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawAtSize)->Apply(stylesZoomsAndSizes);

}  // namespace

int main(int argc, char** argv) { return wz::bench::runInWindow(argc, argv, window, fullDesign); }
