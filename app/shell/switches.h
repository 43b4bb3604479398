// The command-line switches: found anywhere in the upper-cased command line,
// in any order, without separators.
#pragma once

#include <QString>

#include "app_state.h"

namespace wz {

void readSwitches(const QString& commandLine, AppState& state);

}  // namespace wz
