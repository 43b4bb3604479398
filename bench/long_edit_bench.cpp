// A long editing run on a 999 x 999 design through the main window: 10,000
// rounds of a one-cell stroke with the full-stitch tool, Undo
// (which writes the redo file first) and Redo (which reads it back), with one undo level, in a
// program folder on tmpfs (/dev/shm) so that the disk does not set the pace. Reported as counters:
// resident memory at the start and at the end and its growth (goal: at most 5 MB), and the bytes
// written. The baseline copies the grid's bytes (3,000,000) once a round with memcpy, for the cost
// of touching a whole design once.
//
//   build/bin/long_edit_bench                                  # everything
//   build/bin/long_edit_bench --benchmark_filter='full:0'      # the sparse design only
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <vector>

#include "app_state.h"
#include "design_engine.h"
#include "design_view.h"
#include "engine.h"
#include "main_window.h"
#include "scripted_prompter.h"

namespace {

constexpr int Rounds = 10'000;
constexpr std::size_t GridBytes = 3'000'000;

wz::Mainform* window = nullptr;

// A number of the kernel's process files (/proc/self/...): the value after
// `key`, or -1.
long long procValue(const char* file, const char* key) {
  QFile f(QString::fromLatin1(file));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(key))
      return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toLongLong();
  return -1;
}
double residentMiB() { return double(procValue("/proc/self/status", "VmRSS:")) / 1024; }
// Bytes handed to write() and its kin by this process, whatever the file
// system (tmpfs writes never reach a disk, so write_bytes stays 0).
long long bytesWritten() { return procValue("/proc/self/io", "wchar:"); }

// Design: empty but for a few stitches (Arg 0), or every cell stitched in
// 50 threads (Arg 1), so that the redo file holds the whole grid.
void fillDesign(bool full) {
  wz::eng::setBounds(999, 999);
  for (int x = 0; x < 999; ++x)
    for (int y = 0; y < 999; ++y)
      wz::eng::setFull(x, y, full ? 1 + (x / 3 + y / 5) % 50 : (x < 5 && y < 5 ? 2 : 0));
  window->editor().StoreUndo();
  window->RedrawDesign();
}

void clickCell(int column, int row) {
  const double z = window->editor().view.ZoomPixels;
  const QPointF at((column + 0.5) * z, (row + 0.5) * z);
  QWidget* view = window->designView();
  QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &release);
}

void BM_PaintUndoRedo(benchmark::State& state) {
  fillDesign(state.range(0) != 0);
  window->dispatchTool(QStringLiteral("btnFull"));
  window->editor().tools.CurrentColour = 3;
  QApplication::processEvents();
  const double rssStart = residentMiB();
  const long long writtenStart = bytesWritten();
  for (auto _ : state) {
    for (int i = 0; i < state.range(1); ++i) {
      clickCell(i % 50, (i / 50) % 40);
      window->dispatchTool(QStringLiteral("btnUndo"));
      window->dispatchTool(QStringLiteral("mnuRedo"));
      if (i % 100 == 0) QApplication::processEvents();
    }
  }
  QApplication::processEvents();
  const double rssEnd = residentMiB();
  state.counters["rss_start_MiB"] = rssStart;
  state.counters["rss_end_MiB"] = rssEnd;
  state.counters["rss_growth_MiB"] = rssEnd - rssStart;
  state.counters["written_MiB"] = double(bytesWritten() - writtenStart) / (1 << 20);
  state.counters["rounds"] = double(state.range(1));
}

void BM_MemcpyOfTheGridPerRound(benchmark::State& state) {
  std::vector<char> grid(GridBytes, 1), copy(GridBytes);
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) {
      grid[std::size_t(i) % GridBytes] = char(i);
      std::memcpy(copy.data(), grid.data(), GridBytes);
      benchmark::DoNotOptimize(copy.data());
    }
  }
  state.counters["rounds"] = double(state.range(0));
}

BENCHMARK(BM_PaintUndoRedo)
    ->ArgNames({"full", "rounds"})
    ->Args({0, Rounds})
    ->Args({1, Rounds})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_MemcpyOfTheGridPerRound)
    ->ArgName("rounds")
    ->Arg(Rounds)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The program's folder: a copy of the built one's data files in a folder on
// tmpfs, where the redo file is written.
bool copyProgramFolder(const QString& from, const QString& to) {
  for (const char* name :
       {"WZSTUDIO.TXT", "WZSTUDIO.Palette", "WZSTUDIO.HLP", "draw.cur", "paste.cur", "select.cur"})
    if (!QFile::copy(from + name, to + name)) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir folder(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/wzbench-XXXXXX")
                                                 : QDir::tempPath() + "/wzbench-XXXXXX");
  const QString appDir = folder.path() + '/';
  qputenv("XDG_CONFIG_HOME", (appDir + "config").toUtf8());
  qputenv("XDG_DATA_HOME", (appDir + "data").toUtf8());
  QApplication app(argc, argv);
  const QString built = QCoreApplication::applicationDirPath() + '/';
  if (!folder.isValid() || !copyProgramFolder(built, appDir)) return 1;
  wz::setPrompter(std::make_unique<wz::ScriptedPrompter>());
  wz::eng::bindEngineLibrary((built + "libwze32.so").toStdString());
  QFontDatabase::addApplicationFont(built + "PellinorSymbols.ttf");
  wz::AppState state;
  state.AppDir = appDir;
  wz::Mainform form(state);
  window = &form;
  form.load();
  form.show();
  form.resize(1000, 700);
  QApplication::processEvents();
  form.LayoutDesignView();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  form.editor().doc.ChartDirty = 0;
  window = nullptr;
  return 0;
}
