// The names a running copy gives its own files and folders, recognised
// without a regular expression: start-up looks through these folders, and
// loading the pattern engine for it would cost more than the check itself.
#pragma once

#include <QStringView>

namespace wz {

// A copy name (see copyName): one or more digits, "-", eight digits, "T",
// six digits.
bool isCopyName(QStringView name);
// A second copy's redo file: "REDO", one or more digits, ".CHART", and
// ".lock" after it for its lock file.
bool isRedoCopyName(QStringView name);
// A recovery copy: "R", a copy name, ".CHART".
bool isRecoveryChartName(QStringView name);

}  // namespace wz
