// The main of the program's test executables: Qt without a display, the
// engine library bound by name as the program binds it, a settings store of
// the run's own, and no printers but those a test sets up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "engine.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  // The machine's printers stay out of the tests: CUPS is asked at a socket
  // nobody listens on, unless a test script names a queue on a scheduler of
  // its own (WZ_TEST_CUPS_QUEUE, with CUPS_SERVER).
  if (qEnvironmentVariableIsEmpty("WZ_TEST_CUPS_QUEUE"))
    qputenv("CUPS_SERVER", QFile::encodeName(config.filePath("no-cups.sock")));
  QApplication app(argc, argv);
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  qputenv("XDG_DATA_HOME", config.path().toUtf8());
  wz::eng::bindEngineLibrary(WZE32_PATH);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
