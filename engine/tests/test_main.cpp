#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>

#include "engine.h"

int main(int argc, char** argv) {
  // Symbols are text: the font system is needed, a display is not.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QFontDatabase::addApplicationFont(SYMBOL_FONT_PATH);
  ::testing::InitGoogleTest(&argc, argv);
  wz::eng::bindEngineLibrary(WZE32_PATH);
  return RUN_ALL_TESTS();
}
