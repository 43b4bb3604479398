// Where the program keeps the files it writes: bookmarks, the redo file, the
// toolbar layout, the user's default palette, and the charts, motifs and
// pictures folders. They live in the program's folder when it is writable
// (a build tree, a private install) and otherwise in the user's data folder,
// so an installed program never writes beside itself. Every path is absolute.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace wz {

class CopyLock;

class DataPlaces {
 public:
  // `appDir` ends with a separator. `userDataDir` (for tests) stands in for
  // the user's data folder; empty means $XDG_DATA_HOME/weftanza, else
  // ~/.local/share/weftanza.
  explicit DataPlaces(const QString& appDir, const QString& userDataDir = {});

  const QString& appDir() const { return m_appDir; }
  // The folder every written file goes to, with a trailing separator;
  // created when missing.
  const QString& writable() const { return m_writable; }

  // This copy's bookmarks: BOOKMARKS/<process id>-<start time>/, created
  // when missing, with a trailing separator. Other running copies keep
  // theirs, each under a lock held for as long as its places live.
  QString bookmarksFolder() const;
  // Removes the bookmark folders of copies no longer running (their lock
  // can be taken), keeping those of running copies and of copies for which
  // `keep` holds (a copy name).
  void removeAbandonedBookmarkFolders(
      const std::function<bool(const QString&)>& keep = {}) const;
  QString layoutFile() const;
  QString chartsFolder() const;
  QString motifsFolder() const;
  QString picturesFolder() const;
  // The user's copy when there is one, else the one shipped with the program.
  QString defaultPaletteToRead() const;
  QString defaultPaletteToWrite() const;

  // This process's redo file. A second running copy of the program gets a
  // name of its own, so the two never load each other's design; that file
  // is removed when the places are dropped (at quit).
  const QString& redoFile() const { return m_redoFile; }
  // Removes the private redo files of copies no longer running (their lock
  // can be taken), as a crash leaves them.
  void removeAbandonedRedoFiles() const;

  // Bookmarks and the redo file are the program's own charts: they never
  // become the current file nor enter the recent list.
  bool isBookmarkOrRedo(const QString& path) const;

 private:
  QString folder(const QString& name) const;
  QString m_appDir;
  QString m_writable;
  QString m_redoFile;
  std::shared_ptr<CopyLock> m_redoLock;
  std::shared_ptr<CopyLock> m_bookmarkLock;
};

// The user's data folder for this program, with a trailing separator.
QString userDataFolder();

// This copy's name among the copies that share the data folder: its process
// id and the time it started ("<pid>-yyyyMMddThhmmss").
const QString& copyName();

}  // namespace wz
