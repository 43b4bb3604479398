// libFuzzer harness for the toolbar layout file (STUDIO.LYT). The program
// reads it at every start, and a damaged file once made start-up allocate
// gigabytes or spin forever: loadLayout must answer every byte string with
// a verdict, quickly, without touching memory outside it.
//
// Beyond not crashing, a layout it accepts must be one the program keeps:
// saved again, it loads again, and saving that gives the same bytes.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <cstdint>
#include <cstdlib>

#include "action_bar.h"
#include "fuzz_temp.h"

namespace {

int argc = 1;
char arg0[] = "layout_reader_fuzz";
char* argv[] = {arg0, nullptr};

// The program's window with every band of its command layout, made once:
// each input is loaded over what the inputs before it left.
platform::ActionBar* bar = nullptr;

QString pathOf(const char* name) {
  return QString::fromStdString((wz::fuzz::tempFolder() / name).string());
}

QByteArray contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) std::abort();
  return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  QFile layout(QStringLiteral(COMMAND_LAYOUT_PATH));
  if (!layout.open(QIODevice::ReadOnly)) std::abort();
  auto* window = new QMainWindow;
  bar = new platform::ActionBar(window, platform::parseLayout(QString::fromUtf8(layout.readAll())));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString input = pathOf("input.LYT");
  wz::fuzz::writeFile(input.toStdString(), data, size);
  if (!bar->loadLayout(input)) return 0;
  const QString first = pathOf("first.LYT"), second = pathOf("second.LYT");
  if (!bar->saveLayout(first) || !bar->loadLayout(first) || !bar->saveLayout(second)) std::abort();
  if (contents(first) != contents(second)) std::abort();
  return 0;
}
