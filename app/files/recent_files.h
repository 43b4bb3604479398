// The six most recent charts, entries mnuPrev0 (newest) to mnuPrev5 of the
// File menu, kept across runs in the settings; and bookmark file names.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform {
class ActionBar;
}

namespace wz {

constexpr int RecentFileCount = 6;

// Bookmark and redo files never enter the list, nor the window caption.
bool isBookmarkOrRedo(const QString& path);

class RecentFiles {
 public:
  explicit RecentFiles(platform::ActionBar& bar) : m_bar(bar) {}
  // Fills the entries from the settings; vanished files stay hidden.
  void load();
  // Stores every entry ("none" for an unused one).
  void save() const;
  // Puts a saved chart at the top, unless it is listed already.
  void add(const QString& path);
  QStringList captions() const;

 private:
  void showUsed();
  platform::ActionBar& m_bar;
};

// AppDir + "bookmarks/BMK" + hh_mm + ".CHART".
QString bookmarkFileName(const QString& appDir, const QTime& now = QTime::currentTime());

}  // namespace wz
