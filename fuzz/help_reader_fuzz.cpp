// libFuzzer harness for the help file (WZSTUDIO.HLP), as the Help command
// shows it: read as a plain file of limited size, taken as HTML by the help
// window, and laid out for showing. A damaged or hostile help file must be
// shown or refused without touching memory outside it, and without making
// the window read anything but plain files of limited size: a picture or a
// link naming a device, a pipe or a huge file is not read.
#include <QApplication>
#include <QTextBrowser>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "fuzz_temp.h"
#include "help_window.h"

namespace {

int argc = 1;
char arg0[] = "help_reader_fuzz";
char* argv[] = {arg0, nullptr};

QWidget* owner = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  owner = new QWidget;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = wz::fuzz::tempFolder() / "WZSTUDIO.HLP";
  wz::fuzz::writeFile(file, data, size);
  wz::showHelpWindow(owner, QString::fromStdString(file.string()));
  auto* help = owner->findChild<QTextBrowser*>(QStringLiteral("helpWindow"));
  if (!help) std::abort();
  // Laying the page out loads its pictures; showing it paints them.
  help->document()->setTextWidth(600);
  (void)help->document()->size();
  QApplication::processEvents();
  if (help->toPlainText().size() > qsizetype(size) + 1024) std::abort();
  return 0;
}
