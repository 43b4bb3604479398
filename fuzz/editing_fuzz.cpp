// libFuzzer harness for editing: each input is a sequence of editing steps
// played through the program's main window (offscreen) on the same small
// design: every drawing tool with its buttons and cells, the area menu and
// the paste, the motif turns, the design moves, the palette commands, the
// stretch for knitting, a new design, Undo, Redo, Escape and a save and
// reload. After each step the design must keep its limits, Undo must bring
// back what the step's snapshot holds, and a chart saved and opened again
// must be the same design (the checks are in edit_sequence.cpp).
#include <QApplication>
#include <QDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "edit_sequence.h"
#include "engine.h"
#include "fuzz_temp.h"

namespace {

int argc = 1;
char arg0[] = "editing_fuzz";
char* argv[] = {arg0, nullptr};

wz::fuzz::EditSession* session = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const QString temp = QString::fromStdString(wz::fuzz::tempFolder().string()) + '/';
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings, bookmarks and the redo file of the harness's own, and no
  // printers of the machine.
  qputenv("XDG_CONFIG_HOME", (temp + "config").toUtf8());
  qputenv("XDG_DATA_HOME", (temp + "data").toUtf8());
  qputenv("CUPS_SERVER", (temp + "no-cups.sock").toUtf8());
  new QApplication(argc, argv);
  wz::eng::bindEngineLibrary(WZE32_PATH);
  QDir().mkpath(temp + "app");
  session = new wz::fuzz::EditSession(QStringLiteral(WZ_APPDIR), temp + "app/");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString failure = session->play(data, size);
  if (failure.isEmpty()) return 0;
  std::fprintf(stderr, "editing_fuzz: %s\n", qPrintable(failure));
  std::abort();
}
