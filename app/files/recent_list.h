// The recent charts, newest first, at most six, kept across runs in the
// settings. The File menu shows them; the list itself is the record.
#pragma once

#include <QString>
#include <QStringList>

#include "data_places.h"

namespace wz {

constexpr int RecentFileCount = 6;

class RecentList {
 public:
  explicit RecentList(const DataPlaces& places) : m_places(places) {}

  // Replaces the list with the stored one; a stored path that no longer
  // names a file is left out, and the ones after it move up.
  void load();
  // Stores every place of the list ("none" for an unused one).
  void save() const;
  // Puts `path` at the top, the oldest falling off past six. Nothing changes
  // when it is listed already (letter case counts) or is this copy's
  // bookmark or redo file. True when the list changed.
  bool add(const QString& path);
  // Takes `path` off; the ones after it move up. True when it was listed.
  bool remove(const QString& path);

  // The six places, newest first, "" for an unused one.
  QStringList paths() const;
  // The path at place `i`, "" when unused or out of range.
  QString at(int i) const { return m_paths.value(i); }

 private:
  const DataPlaces& m_places;
  QStringList m_paths;  // no empty paths, at most RecentFileCount
};

}  // namespace wz
