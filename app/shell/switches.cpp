#include "switches.h"

namespace wz {

void readSwitches(const QString& commandLine, AppState& state) {
  const QString line = commandLine.toUpper() + QStringLiteral("  ");
  state.NoUndo = line.contains(QStringLiteral("-NOUNDO"));
  state.AltDialog = 0;
  if (line.contains(QStringLiteral("-ALTDLG1"))) state.AltDialog = 1;
  if (line.contains(QStringLiteral("-ALTDLG2"))) state.AltDialog = 2;
  state.TraceMode = line.contains(QStringLiteral("-TRACE"));
  state.NoCentreLines = line.contains(QStringLiteral("-NOLINE"));
}

}  // namespace wz
