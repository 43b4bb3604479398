// Program entry after Qt is up: binds the engine, loads and shows the main
// window. Returns the process exit code.
#pragma once

#include <QString>

namespace wz {

int runProgram(const QString& appDir);

}  // namespace wz
