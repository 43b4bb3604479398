// The main of the program's test executables: Qt without a display, the
// engine library bound by name as the program binds it, and a settings store
// of the run's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "engine.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  qputenv("XDG_DATA_HOME", config.path().toUtf8());
  wz::eng::bindEngineLibrary(WZE32_PATH);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
