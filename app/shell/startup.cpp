#include "startup.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <exception>

#include "app_dir.h"
#include "engine.h"
#include "main_window.h"
#include "prompter.h"
#include "symbol_font.h"

namespace wz {

namespace {

constexpr int StartupFailureExit = 1;

}  // namespace

int runProgram(const QString& appDir) {
  offerSymbolFontInstall(symbolFontInstalled(), appDir, [](const QString& program) {
    QProcess::startDetached(program, {});  // a failure to start is ignored
  });
  loadSymbolFont(appDir);
  eng::bindEngineLibrary((appDir + EngineLibraryName).toStdString());
  Mainform window(appDir);
  try {
    window.load();
  } catch (const std::exception&) {
    showMessage(QStringLiteral("Error in loading main form"), MsgIcon::Critical);
    return StartupFailureExit;
  }
  // Without a window manager "maximised" means nothing: fill the screen anyway.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return QApplication::exec();
}

}  // namespace wz
