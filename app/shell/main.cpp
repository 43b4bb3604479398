#include <QApplication>
#include <QDir>
#include <cstring>

#include "app_dir.h"
#include "command_line_help.h"
#include "convert_command.h"
#include "print_pdf.h"
#include "save_as_command.h"
#include "startup.h"

namespace {

// The PDF export shows no window, so it needs no display.
bool printsPdf(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--print-pdf") == 0) return true;
  return false;
}

// Its switches are its own: Qt would take "--style" as a widget style.
int exportPdf(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  return wz::printPdf(wz::programDirectory(), arguments, QDir::currentPath());
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const std::optional<int> answered = wz::answerEarlyOptions(arguments)) return *answered;
  if (printsPdf(argc, argv)) return exportPdf(argc, argv);
  // Batch conversions need no display.
  if (wz::wantsSaveAs(arguments)) {
    QCoreApplication app(argc, argv);
    return wz::runSaveAsCommand(arguments, wz::programDirectory(), QDir::currentPath());
  }
  if (wz::wantsConversion(arguments)) {
    QCoreApplication app(argc, argv);
    return wz::runConvertCommand(arguments, wz::programDirectory());
  }
  QApplication app(argc, argv);
  return wz::runProgram(wz::currentEnvironment(wz::programDirectory()));
}
