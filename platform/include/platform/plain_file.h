// Reading files a user may point the program at: only plain files, so that
// a named pipe or a device never blocks the program, and never more of a
// file than its reader can use, so that a huge file never fills memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QFile;

namespace platform {

// Opens `file` (the file of its fileName()) for reading when it is a plain
// file (after links); false, with the file left closed, otherwise. Opening
// never waits for a writer, whatever the path names.
bool openPlainFile(QFile& file);

// The whole of the plain file at `path` when it is at most `maxBytes` long;
// nothing when it is no plain file, cannot be read, or is longer.
std::optional<QByteArray> readPlainFile(const QString& path, qint64 maxBytes);

}  // namespace platform
