// Areas on a full 999 x 999 design: copying, turning and pasting a 500 x 500
// area with 5,000 backstitches beside memcpy of the same cells, and the
// paste preview following the mouse (a 200 x 200 buffer at 8 pixels a cell,
// one mouse move and the view's repaint) beside the repaint alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstring>
#include <random>
#include <vector>

#include "area_copy_paste.h"
#include "bench_window.h"
#include "design_engine.h"
#include "design_view.h"
#include "main_window.h"
#include "tool_table.h"

namespace {

using wz::editor::AreaBlock;
using wz::editor::GridArea;

wz::Mainform* window = nullptr;
constexpr int Side = 500;
constexpr int Lines = 5'000;
const GridArea Area{100, 100, 100 + Side, 100 + Side};

void fullDesign() {
  wz::eng::setBounds(999, 999);
  for (int x = 0; x < 999; ++x)
    for (int y = 0; y < 999; ++y) wz::eng::setFull(x, y, 1 + (x / 3 + y / 5) % 50);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(101, 598), step(-1, 1);
  wz::editor::Document& doc = window->editor().doc;
  for (int i = 0; i < Lines; ++i) {
    const float x = at(random), y = at(random);
    doc.DesignBackStitches.Add({}, x, y, x + step(random), y + step(random),
                               static_cast<int16_t>(1 + i % 50));
  }
}

AreaBlock capturedArea() { return wz::editor::captureArea(window->editor().doc, Area); }

void BM_CopyArea(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(capturedArea());
  state.counters["lines"] = double(capturedArea().BufferBackStitches.count());
}

void BM_RotateBuffer90(benchmark::State& state) {
  const AreaBlock block = capturedArea();
  for (auto _ : state) benchmark::DoNotOptimize(wz::editor::rotated90(block));
}

// Every paste adds the area's backstitches to the design: they are taken
// away again outside the timing.
void BM_PasteArea(benchmark::State& state) {
  const AreaBlock block = capturedArea();
  wz::editor::Document& doc = window->editor().doc;
  const wz::BackStitches kept = doc.DesignBackStitches;
  for (auto _ : state) {
    wz::editor::pasteBlock(doc, block, 400, 400);
    state.PauseTiming();
    doc.DesignBackStitches = kept;
    state.ResumeTiming();
  }
}

void BM_MemcpyOfTheSameCells(benchmark::State& state) {
  const std::size_t bytes = std::size_t(Side) * Side * 3;
  std::vector<char> design(bytes, 1), copy(bytes);
  for (auto _ : state) {
    std::memcpy(copy.data(), design.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void sendMove(double x, double y) {
  wz::DesignView* view = window->designView();
  const double z = window->editor().view.ZoomPixels;
  const QPointF at(x * z, y * z);
  QMouseEvent e(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
  QApplication::sendEvent(view, &e);
}

void armWithBuffer(int side) {
  wz::editor::Editor& editor = window->editor();
  editor.view.ZoomPixels = 8;
  window->LayoutDesignView();
  window->RedrawDesign();
  editor.area.replace(wz::editor::captureArea(editor.doc, {0, 0, side, side}));
  editor.tools.bSomething_To_Paste = true;
  window->dispatchTool("btnPaste");
}

// One move into the next cell: the preview takes its new place and the view
// paints the cells it left and entered.
void BM_MoveGhost(benchmark::State& state) {
  armWithBuffer(200);
  int step = 0;
  for (auto _ : state) {
    sendMove(40.5 + step % 2, 30.5);
    window->designView()->repaint();
    ++step;
  }
  window->dispatchTool("btnFull");
}

void BM_RepaintWithoutPreview(benchmark::State& state) {
  window->dispatchTool("btnFull");
  for (auto _ : state) window->designView()->repaint();
}

BENCHMARK(BM_CopyArea)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateBuffer90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteArea)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyOfTheSameCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveGhost)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintWithoutPreview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return wz::bench::runInWindow(argc, argv, window, fullDesign); }
