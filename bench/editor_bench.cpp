// Editing a full 999 x 999 design with 10,000 backstitches and 10,000 knots
// in a maximised window: the undo snapshot alone, unseen by the view (with
// the lists standing still, and with one list changed in between) beside
// memcpy of the same bytes; a history of 100 undo levels filled by 100
// whole-design fills and 100 one-cell strokes, its memory and its Undo and
// Redo steps; the flood fill beside a plain fill of the same cells, and the
// overlays and the whole redraw beside a plain fill of the view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QSignalBlocker>
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "app_state.h"
#include "bench_window.h"
#include "design_engine.h"
#include "design_view.h"
#include "engine.h"
#include "flood_fill.h"
#include "grid_events.h"
#include "main_window.h"
#include "palette_events.h"
#include "scripted_prompter.h"

namespace {

wz::Mainform* window = nullptr;
constexpr int Marks = 10'000;
// What one snapshot holds: grid, palette, and the two lists as records.
constexpr std::size_t SnapshotBytes = 3'000'000 + 34'102 + Marks * 18 + Marks * 12;

void fullDesign() {
  wz::eng::setBounds(999, 999);
  for (int x = 0; x < 999; ++x)
    for (int y = 0; y < 999; ++y) wz::eng::setFull(x, y, 1 + (x / 3 + y / 5) % 50);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(0, 998), step(-3, 3);
  wz::editor::Document& doc = window->editor().doc;
  for (int i = 0; i < Marks; ++i) {
    const float x = at(random), y = at(random);
    doc.DesignBackStitches.Add({}, x, y, x + step(random), y + step(random),
                               static_cast<int16_t>(1 + i % 50));
    doc.DesignFrenchKnots.Add({}, at(random), at(random), static_cast<int16_t>(1 + i % 50),
                              i % 3 == 0 ? -1 : 0);
  }
}

void setZoom(int zoom) {
  window->editor().view.ZoomPixels = static_cast<int16_t>(zoom);
  window->LayoutDesignView();
}

// The store alone: what shows the design hears nothing of the rounds (the
// Undo command's redraw is measured by the history benchmarks).
class Unannounced {
 public:
  Unannounced()
      : m_grid(&wz::design::gridEvents()),
        m_palette(&wz::design::paletteEvents()),
        m_document(&window->editor().doc.events()) {}

 private:
  QSignalBlocker m_grid, m_palette, m_document;
};

void BM_StoreAndRestoreUndo(benchmark::State& state) {
  wz::editor::UndoStore& undo = window->editor().undo;
  const Unannounced quiet;
  for (auto _ : state) {
    undo.StoreUndo();
    undo.RestoreUndo();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 2 * SnapshotBytes);
}

// A change to a list after the snapshot copies that list once.
void BM_StoreAddABackStitchAndRestore(benchmark::State& state) {
  wz::editor::UndoStore& undo = window->editor().undo;
  wz::BackStitches& lines = window->editor().doc.DesignBackStitches;
  const Unannounced quiet;
  for (auto _ : state) {
    undo.StoreUndo();
    lines.Add({}, 1, 1, 2, 2, 1);
    undo.RestoreUndo();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 2 * SnapshotBytes);
}

void BM_MemcpyOfTheSameBytes(benchmark::State& state) {
  std::vector<char> design(SnapshotBytes, 1), copy(SnapshotBytes);
  for (auto _ : state) {
    std::memcpy(copy.data(), design.data(), SnapshotBytes);
    std::memcpy(design.data(), copy.data(), SnapshotBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 2 * SnapshotBytes);
}

// The view's cells hold one thread, so every fill covers the whole view.
void prepareEmptyView() {
  setZoom(3);
  const wz::editor::ViewState& v = window->editor().view;
  wz::eng::fillBlock(0, v.ViewCols, 0, v.ViewRows, 0, true);
  window->editor().doc.DesignBackStitches.eraseAll();
}

// The fill alone: the view's one redraw after it is measured by the redraw
// benchmarks.
void BM_FloodFillOfTheView(benchmark::State& state) {
  prepareEmptyView();
  const Unannounced quiet;
  for (auto _ : state) wz::editor::FloodFill(window->editor(), 10, 10);
  state.counters["cells"] = window->editor().view.ViewCols * window->editor().view.ViewRows;
}

void BM_PlainFillOfTheSameCells(benchmark::State& state) {
  prepareEmptyView();
  const wz::editor::ViewState& v = window->editor().view;
  for (auto _ : state) wz::eng::fillBlock(0, v.ViewCols - 1, 0, v.ViewRows - 1, 1, true);
}

void BM_DrawOverlays(benchmark::State& state) {
  setZoom(8);
  for (auto _ : state) window->pipeline().DrawOverlays();
}

void BM_RedrawWithOverlays(benchmark::State& state) {
  setZoom(static_cast<int>(state.range(0)));
  for (auto _ : state) window->RedrawDesign();
}

void BM_PlainFillOfTheView(benchmark::State& state) {
  QImage& image = window->designView()->image();
  for (auto _ : state) image.fill(Qt::white);
  state.counters["pixels"] = image.width() * image.height();
}

double residentMB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return 0;
}

// 100 levels filled by 100 fills of the whole design, threads 1 and 2 in
// turn, then 100 strokes of one cell each at random places. The history is
// at its largest when it holds the 100 fills.
void fillHistory(benchmark::State* state) {
  wz::editor::Editor& e = window->editor();
  e.setUndoLevels(1);
  e.setUndoLevels(100);
  const double residentBefore = residentMB();
  std::size_t peak = 0;
  for (int i = 0; i < 100; ++i) {
    e.StoreUndo();
    wz::eng::fillBlock(0, 998, 0, 998, 1 + i % 2, true);
    peak = std::max(peak, e.history().bytesHeld());
  }
  const double residentAfterFills = residentMB();
  std::mt19937 random(11);
  std::uniform_int_distribution<int> at(0, 998), thread(1, 50);
  for (int i = 0; i < 100; ++i) {
    e.StoreUndo();
    wz::eng::setFull(at(random), at(random), thread(random));
    peak = std::max(peak, e.history().bytesHeld());
  }
  if (!state) return;
  state->counters["peak_MB"] = double(peak) / 1e6;
  state->counters["end_MB"] = double(e.history().bytesHeld()) / 1e6;
  state->counters["rss_growth_fills_MB"] = residentAfterFills - residentBefore;
}

void BM_HistoryOfFillsAndStrokes(benchmark::State& state) {
  for (auto _ : state) fillHistory(&state);
}

// One level back (or forward) over a whole-design fill: every column changes.
void historyOfFills() {
  wz::editor::Editor& e = window->editor();
  e.setUndoLevels(1);
  e.setUndoLevels(100);
  for (int i = 0; i < 100; ++i) {
    e.StoreUndo();
    wz::eng::fillBlock(0, 998, 0, 998, 1 + i % 2, true);
  }
}

void BM_HistoryUndoOfAFill(benchmark::State& state) {
  historyOfFills();
  wz::editor::Editor& e = window->editor();
  for (auto _ : state) {
    e.RestoreUndo();
    state.PauseTiming();
    e.Redo();
    state.ResumeTiming();
  }
}

void BM_HistoryRedoOfAFill(benchmark::State& state) {
  historyOfFills();
  wz::editor::Editor& e = window->editor();
  for (auto _ : state) {
    state.PauseTiming();
    e.RestoreUndo();
    state.ResumeTiming();
    e.Redo();
  }
}

void BM_HistoryUndoOfAStroke(benchmark::State& state) {
  fillHistory(nullptr);
  wz::editor::Editor& e = window->editor();
  for (auto _ : state) {
    e.RestoreUndo();
    state.PauseTiming();
    e.Redo();
    state.ResumeTiming();
  }
}

// The snapshot every mouse press takes, with one cell changed since the last.
void BM_HistoryStoreAfterAStroke(benchmark::State& state) {
  wz::editor::Editor& e = window->editor();
  e.setUndoLevels(1);
  e.setUndoLevels(100);
  int i = 0;
  for (auto _ : state) {
    wz::eng::setFull(i % 999, 5, 1 + i % 2);
    ++i;
    e.StoreUndo();
  }
  e.setUndoLevels(1);
}

BENCHMARK(BM_StoreAndRestoreUndo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreAddABackStitchAndRestore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyOfTheSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryOfFillsAndStrokes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryUndoOfAFill)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryRedoOfAFill)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryUndoOfAStroke)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryStoreAfterAStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawOverlays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWithOverlays)->Arg(3)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFillOfTheView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodFillOfTheView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFillOfTheSameCells)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return wz::bench::runInWindow(argc, argv, window, fullDesign); }
