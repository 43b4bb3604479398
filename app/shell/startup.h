// Program entry: the checks before the main window, then the window's load.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace wz {

struct EntryEnvironment {
  QString appDir;
  QStringList arguments;  // without the program's own name
  QString currentDir;     // where relative paths among them start
  int displayDepth = 32;  // bits per pixel of the screen; 0 when unknown
  double displayDpi = 96;
  bool symbolFontInstalled = true;
  // Starts a program without waiting for it; a failure is ignored.
  std::function<void(const QString& program)> startProgram;
};

// The environment of this process.
EntryEnvironment currentEnvironment(const QString& appDir);

// Bits per pixel a display needs: more than 8.
bool displayDepthPasses(int bitsPerPixel);

// Runs the entry checks and the main window; returns the exit code.
int runProgram(const EntryEnvironment& env);

// Every step up to the main window's load; returns false (with the
// failure's message shown) when start-up must end.
struct AppState;
bool entryChecks(const EntryEnvironment& env, AppState& state);

}  // namespace wz
