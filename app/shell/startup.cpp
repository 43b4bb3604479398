/*
 * Runs start-up in order: style and translation, then the entry checks that fill an AppState, then
 * the engine library, dialog services, settings-failure report and the main window. The window is
 * loaded, filled to the screen, drawn and hooked to session end before the event loop runs.
 * currentEnvironment gathers the process's facts into an EntryEnvironment, so entryChecks can run
 * on any values. A failed check or load returns an exit code without reaching the event loop.
 */
#include "startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <exception>

#include "app_dir.h"
#include "app_state.h"
#include "dialog_service.h"
#include "drawn_style.h"
#include "engine.h"
#include "main_window.h"
#include "message_file.h"
#include "platform/process_start.h"
#include "prompter.h"
#include "session_end.h"
#include "settings_failure_report.h"
#include "switches.h"
#include "symbol_font.h"
#include "text_editor_window.h"
#include "translation.h"

namespace wz {

namespace {

// Exit code for any start-up that ends before the event loop.
constexpr int StartupFailureExit = 1;
const QString SplashProgram = QStringLiteral("wzsplash");

// Trace points show as message boxes only under the trace switch.
void trace(const AppState& state, const QString& point) {
  if (state.TraceMode) showMessage(point);
}

bool supportFilesPresent(const QString& appDir) {
  return QFileInfo(appDir + MessageFileName).isFile();
}

bool displayCheck(const EntryEnvironment& env, AppState& state) {
  trace(state, QStringLiteral("Check Video"));
  if (env.displayDepth <= 0) {
    showMessage(QCoreApplication::translate("wz::Commands", "Error code CS1"));
    return false;
  }
  // Scale is measured against 96 dots per inch, so 144 gives 1.5.
  state.DisplayScale = static_cast<float>(env.displayDpi / 96.0);
  return displayDepthPasses(env.displayDepth);
}

}  // namespace

// Depth 8 fails and 16 passes; an unknown depth of 0 is caught earlier, in displayCheck.
bool displayDepthPasses(int bitsPerPixel) { return bitsPerPixel >= 9; }

EntryEnvironment currentEnvironment(const QString& appDir) {
  EntryEnvironment env;
  env.appDir = appDir;
  env.arguments = QCoreApplication::arguments().mid(1);
  env.currentDir = QDir::currentPath();
  const QScreen* screen = QGuiApplication::primaryScreen();
  env.displayDepth = screen ? screen->depth() : 0;
  // Without a screen the depth is 0, which the display check refuses, and the dpi falls back to
  // 96.
  env.displayDpi = screen ? screen->logicalDotsPerInchX() : 96;
  env.symbolFontInstalled = symbolFontInstalled();
  env.startProgram = [](const QString& program) { platform::startDetached(program); };
  return env;
}

bool entryChecks(const EntryEnvironment& env, AppState& state) {
  state.AppDir = env.appDir;
  // A relative chart path means the folder the program was started from.
  state.StartChart = chartArgument(env.arguments, env.currentDir);
  // The chart argument must be made absolute before this line, because the current folder changes
  // here.
  QDir::setCurrent(env.appDir);
  readSwitches(env.arguments, state);
  if (!supportFilesPresent(env.appDir)) {
    showMessage(
        QCoreApplication::translate(
            "wz::Commands", "Start up directory is incorrect.\nUnable to find support files"),
        MsgIcon::Critical);
    return false;
  }
  trace(state, QStringLiteral("Main"));
  if (!displayCheck(env, state)) {
    showMessage(QCoreApplication::translate("wz::Commands",
                                            "Your screen is not set up for Hi_Color!\n"
                                            "Go to DISPLAY in Control Panel..\n"
                                            "Set up Hi-Color in the Settings tab."),
                MsgIcon::Exclamation);
    return false;
  }
  trace(state, QStringLiteral("Check Font"));
  offerSymbolFontInstall(env.symbolFontInstalled, env.appDir, env.startProgram);
  loadSymbolFont(env.appDir);  // symbols draw even before the font is installed
  trace(state, QStringLiteral("Launch Splash"));
  // startProgram may be empty; the splash is then skipped.
  if (env.startProgram) env.startProgram(env.appDir + SplashProgram);
  return true;
}

int runProgram(const EntryEnvironment& env) {
  // Style and translation are set before the checks, so the checks' messages are already
  // translated and drawn.
  QApplication::setStyle(new DrawnStyle);
  installTranslation(env.appDir, QLocale::system());
  AppState state;
  if (!entryChecks(env, state)) return StartupFailureExit;
  eng::bindEngineLibrary((env.appDir + EngineLibraryName).toStdString());
  installFileDialogService();
  motifs::installTextEditorService();
  // The report lives until runProgram returns, so settings writes are watched through the whole
  // event loop.
  const SettingsFailureReport settingsReport;
  Mainform window(state);
  trace(state, QStringLiteral("Launch Main Window"));
  try {
    // StartupAbort carries the exit code the load chose; any other exception reports a load
    // failure and exits with 1.
    window.load();
  } catch (const StartupAbort& abort) {
    return abort.exitCode;
  } catch (const std::exception&) {
    showMessage(QCoreApplication::translate("wz::Commands", "Error in loading main form"),
                MsgIcon::Critical);
    return StartupFailureExit;
  }
  // Without a window manager "maximised" means nothing: fill the screen anyway.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  window.RedrawDesign();
  // Hooked only after the window is shown and drawn, so a signal or a logout always meets a loaded
  // window.
  watchSessionEnd(window);
  return QApplication::exec();
}

}  // namespace wz
