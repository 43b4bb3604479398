// The command line: switches, found anywhere (in any case, without
// separators) in the arguments that begin with "-", and a chart to open.
#pragma once

#include <QString>
#include <QStringList>

#include "app_state.h"

namespace wz {

void readSwitches(const QStringList& arguments, AppState& state);

// The first argument that is not a switch and names a chart (".chart" or an
// Open Cross-Stitch ".oxs", in any case), made absolute against `currentDir`;
// empty when there is none.
QString chartArgument(const QStringList& arguments, const QString& currentDir);

}  // namespace wz
