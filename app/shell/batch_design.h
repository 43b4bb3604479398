// Design files read and written by the commands that run without a window
// (--save-as, --print-pdf): the file's kind is told by its content.
#pragma once

#include <QString>
#include <QStringList>

#include "document.h"

namespace wz {

enum class DesignFileKind { Missing, Chart, Oxs, Unknown };

// What the file at `path` holds, by its first bytes.
DesignFileKind designFileKind(const QString& path);

struct BatchLoad {
  bool loaded = false;
  QString error;        // why not, for standard error
  QStringList changes;  // what fitting an OXS file changed
};

// Binds the engine from `appDir` and loads a chart or an OXS file into it
// and `doc`, as the program would open it.
BatchLoad loadDesignFile(const QString& appDir, const QString& path, editor::Document& doc);

// Writes the engine's design with `doc` as a chart, or as OXS when `path`
// ends in ".oxs"; the file on disk is replaced only once the whole new one
// is written. Empty, or why it was not written.
QString saveDesignFile(const QString& path, const editor::Document& doc);

}  // namespace wz
