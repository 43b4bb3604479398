// The File menu's recent charts, entries mnuPrev0 (newest) to mnuPrev5,
// built from the recent list after each change.
#pragma once

#include <QString>
#include <QStringList>

#include "data_places.h"
#include "recent_list.h"

namespace platform {
class ActionBar;
}

namespace wz {

class RecentFiles {
 public:
  RecentFiles(platform::ActionBar& bar, const DataPlaces& places) : m_bar(bar), m_list(places) {}
  // Fills the entries from the settings; vanished files are left out and
  // the entries after them move up.
  void load();
  // Stores every entry ("none" for an unused one).
  void save() const { m_list.save(); }
  // Puts a saved or opened chart at the top, unless it is listed already.
  void add(const QString& path);
  // Takes a chart off the list; the entries after it move up.
  void remove(const QString& path);
  // The paths the entries open, newest first ("" for an unused entry).
  QStringList paths() const { return m_list.paths(); }
  // The path an entry (mnuPrev0 ...) opens; "" for an unused entry or
  // another name.
  QString pathOf(const QString& entry) const;

 private:
  // Entries with a path show it; the rest are hidden.
  void show();
  platform::ActionBar& m_bar;
  RecentList m_list;
};

}  // namespace wz
