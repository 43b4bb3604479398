// `wzstudio --save-as OUT IN [--force] [--maker NAME]`: converts a design
// file without a window. IN is a chart, an old-format pattern or an Open
// Cross-Stitch file, told by its content; OUT's ending picks the format
// (.chart or .oxs). NAME is the maker of an old-format pattern's threads,
// which the window asks for.
#pragma once

#include <QString>
#include <QStringList>

namespace wz {

bool wantsSaveAs(const QStringList& arguments);

// Exit status: 0 when OUT was written, 1 when IN could not be read or OUT
// not written (an existing OUT is replaced only with --force), 2 for
// options that are not understood. Messages go to standard error.
int runSaveAsCommand(const QStringList& arguments, const QString& appDir,
                     const QString& currentDir);

}  // namespace wz
