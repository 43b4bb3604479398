#include <QApplication>

#include "app_dir.h"
#include "startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return wz::runProgram(wz::currentEnvironment(wz::programDirectory()));
}
