#include <QApplication>

#include "app_dir.h"
#include "convert_command.h"
#include "startup.h"

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // A batch conversion needs no display.
  if (wz::wantsConversion(arguments)) {
    QCoreApplication app(argc, argv);
    return wz::runConvertCommand(arguments, wz::programDirectory());
  }
  QApplication app(argc, argv);
  return wz::runProgram(wz::currentEnvironment(wz::programDirectory()));
}
