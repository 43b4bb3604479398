/*
 * Reads the command line: switches from the dash arguments, and the first chart path among the
 * rest.
 */
#include "switches.h"

#include <QDir>

namespace wz {

void readSwitches(const QStringList& arguments, AppState& state) {
  QString line;
  // Dash arguments are joined upper-cased, so a switch matches anywhere in them: "-traceall" still
  // sets TraceMode.
  for (const QString& a : arguments)
    if (a.startsWith('-')) line += a.toUpper() + ' ';
  state.NoUndo = line.contains(QStringLiteral("-NOUNDO"));
  state.AltDialog = 0;
  if (line.contains(QStringLiteral("-ALTDLG1"))) state.AltDialog = 1;
  // Checked after -ALTDLG1, so when both are present AltDialog ends as 2.
  if (line.contains(QStringLiteral("-ALTDLG2"))) state.AltDialog = 2;
  state.TraceMode = line.contains(QStringLiteral("-TRACE"));
  state.NoCentreLines = line.contains(QStringLiteral("-NOLINE"));
}

QString chartArgument(const QStringList& arguments, const QString& currentDir) {
  for (const QString& a : arguments)
    if (!a.startsWith('-') && (a.endsWith(QStringLiteral(".chart"), Qt::CaseInsensitive) ||
                               a.endsWith(QStringLiteral(".oxs"), Qt::CaseInsensitive)))
      return QDir::cleanPath(QDir(currentDir).absoluteFilePath(a));
  return {};
}

}  // namespace wz
