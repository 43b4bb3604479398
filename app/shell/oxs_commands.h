// Open Cross-Stitch files in the window: opened as a new, changed design
// (never written back into the .oxs), and the design exported as one.
#pragma once

#include <QString>

#include "command_context.h"

namespace wz {

// Whether the file holds an OXS chart, by its content.
bool isOxsFile(const QString& path);

// The whole file is read and checked first: one that cannot be read is
// reported with the reason and the design stays as it was. What had to be
// changed to fit the design is told in one message after the load. The
// design is unnamed, captioned after the file, and takes an undo snapshot of
// itself. Returns whether the file was opened.
bool ImportOxs(CommandContext& c, const QString& path);

}  // namespace wz
