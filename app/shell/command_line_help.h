#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace wz {

// The text of `wzstudio --help`: every option of the program, batch and
// interactive. The manual page is made from this text, so the two agree.
QString commandLineHelp();

// The text of `wzstudio --version`: version and licence.
QString commandLineVersion();

// Answers what the command line asks before anything else starts: --help and
// --version print to standard output and give 0; an option beginning with
// "--" that the interactive program does not take prints a short usage to
// standard error and gives 2. Nothing when the program should go on.
// `arguments` include the program's name first. Batch commands (--convert,
// --print-pdf) check their own options.
std::optional<int> answerEarlyOptions(const QStringList& arguments);

}  // namespace wz
