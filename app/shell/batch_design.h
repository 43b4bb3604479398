// Design files read and written by the commands that run without a window
// (--save-as, --print-pdf): the file's kind is told by its content.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "document.h"
#include "wzw_threads.h"

namespace wz {

enum class DesignFileKind { Missing, Chart, Oxs, Wzw, Unknown };

// What the file at `path` holds, by its first bytes. An old-format pattern
// has no signature: one whose version is another, told by its name ending
// in ".wzw", is still taken for one, to be refused with the reason.
DesignFileKind designFileKind(const QString& path);

// --maker NAME: the maker of an old-format pattern's threads.
inline const QString MakerSwitch = QStringLiteral("--maker");

// The makers --maker takes, as the thread box names them: "DMC, Anchor or
// Madeira".
QString wzwMakerList();
// The maker `name` names, in any case; otherwise nothing, with a `problem`
// that lists the makers there are.
std::optional<WzwMaker> readWzwMaker(const QString& name, QString& problem);

struct BatchLoad {
  bool loaded = false;
  QString error;   // why not, for standard error
  QString notice;  // what the reading changed, for standard error; may be empty
};

// Binds the engine from `appDir` and loads a chart, an old-format pattern
// or an OXS file into it and `doc`, as the program just started would open
// it. A pattern's threads are taken from `maker`'s catalogue; those it
// lacks become black threads without a name, each named in the notice.
BatchLoad loadDesignFile(const QString& appDir, const QString& path, editor::Document& doc,
                         WzwMaker maker = WzwMakers[0]);

// Writes the engine's design with `doc` as a chart, or as OXS when `path`
// ends in ".oxs"; the file on disk is replaced only once the whole new one
// is written. Empty, or why it was not written.
QString saveDesignFile(const QString& path, const editor::Document& doc);

}  // namespace wz
