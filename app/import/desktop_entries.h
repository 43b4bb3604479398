// Installed programs that open pictures, from their desktop entries
// (applications/*.desktop in the XDG data folders), and the command line an
// entry's Exec key gives for a file, with its field codes (%f %F %u %U %i
// %c %k %%) put in as arguments of their own: nothing passes through a
// shell.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace wz {

struct DesktopEntry {
  QString id;    // the desktop file id: its path below applications/, '/' as '-'
  QString name;  // Name
  QString exec;  // Exec, as written
  QString icon;  // Icon
  QString file;  // where the entry was read
};

// Reads an entry; nothing when it is not a shown application with an Exec.
std::optional<DesktopEntry> readDesktopEntry(const QString& path, const QString& id);

// Applications whose MimeType names an image/ type, by name; an id found in
// an earlier folder hides the same id in later ones. `folders` defaults to
// the XDG applications folders (user's first).
QList<DesktopEntry> imageEditors(const QStringList& folders = {});

// The Exec value split into arguments as the desktop entry rules quote
// them; nothing when its quoting is broken.
std::optional<QStringList> splitExec(const QString& exec);

// Program and arguments for opening `file` with `entry`: field codes put
// in, deprecated ones dropped, and the file added at the end when the line
// has no file code. Empty when the line is unusable.
QStringList commandFor(const DesktopEntry& entry, const QString& file);

}  // namespace wz
