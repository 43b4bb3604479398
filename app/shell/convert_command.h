// Batch conversion from the command line, without a window:
//   wzstudio --convert PHOTO --width N [--height N] [--threads N]
//            [--maker NAME] [--dither | --no-dither] [--stretch] [--margin N]
//            [--hpi N] --output OUT.chart
// The picture goes through the import wizard's own steps; an option left out
// takes the wizard's default (not the stored settings, which are neither
// read nor written).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "chart_conversion.h"

namespace wz {

struct ConvertRequest {
  QString photo, output;
  ConversionOptions options;
  int catalogue = 1;  // the wizard's colour source position, 1 DMC .. 9
  float hpi = 14;
};

// Whether the arguments ask for a conversion.
bool wantsConversion(const QStringList& arguments);

// The request the arguments make, or the reason they make none.
struct ParsedRequest {
  std::optional<ConvertRequest> request;
  QString problem;
};
ParsedRequest parseConvertArguments(const QStringList& arguments);

// Runs the conversion with the program's folder `appDir` (engine and
// catalogues); messages and progress go to the standard error. Returns the
// exit status: 0 written, 1 failed, 2 bad arguments.
int runConvertCommand(const QStringList& arguments, const QString& appDir);

}  // namespace wz
