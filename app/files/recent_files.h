// The six most recent charts, entries mnuPrev0 (newest) to mnuPrev5 of the
// File menu, kept across runs in the settings; and bookmark file names.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "data_places.h"

namespace platform {
class ActionBar;
}

namespace wz {

constexpr int RecentFileCount = 6;

class RecentFiles {
 public:
  RecentFiles(platform::ActionBar& bar, const DataPlaces& places) : m_bar(bar), m_places(places) {}
  // Fills the entries from the settings; vanished files are left out and
  // the entries after them move up.
  void load();
  // Stores every entry ("none" for an unused one).
  void save() const;
  // Puts a saved or opened chart at the top, unless it is listed already.
  void add(const QString& path);
  // Takes a chart off the list; the entries after it move up.
  void remove(const QString& path);
  // The paths the entries open, newest first ("" for an unused entry).
  QStringList paths() const;
  // The path an entry (mnuPrev0 ...) opens.
  static QString pathOf(const platform::ActionBar& bar, const QString& entry);

 private:
  // Entries 0 on show `list` without its empty paths; the rest are hidden.
  void show(QStringList list);
  platform::ActionBar& m_bar;
  const DataPlaces& m_places;
};

// The bookmarks folder + "BMK" + hh_mm + ".CHART".
QString bookmarkFileName(const DataPlaces& places, const QTime& now = QTime::currentTime());

}  // namespace wz
