// The maximised main window the view and editor benchmarks run in.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>

#include "app_state.h"
#include "engine.h"
#include "main_window.h"
#include "scripted_prompter.h"

namespace wz::bench {

// Loads the program's window from the program's folder, lets `prepare` fill
// the design, gives the view about 1600 x 1000 pixels and runs the
// benchmarks with `window` pointing at it.
inline int runInWindow(int argc, char** argv, Mainform*& window, void (*prepare)()) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString appDir = QCoreApplication::applicationDirPath() + '/';
  setPrompter(std::make_unique<ScriptedPrompter>());
  eng::bindEngineLibrary((appDir + "libwze32.so").toStdString());
  QFontDatabase::addApplicationFont(appDir + "PellinorSymbols.ttf");
  AppState state;
  state.AppDir = appDir;
  Mainform form(state);
  window = &form;
  form.load();
  prepare();
  form.show();
  form.resize(1860, 1130);
  QApplication::processEvents();
  form.LayoutDesignView();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window = nullptr;
  return 0;
}

}  // namespace wz::bench
