/*
 * Holds the recent-chart paths as a plain list, newest first, capped at RecentFileCount entries
 * and moved to and from the settings by load and save.
 */
#include "recent_list.h"

#include <QFileInfo>

#include "settings_names.h"

namespace wz {

namespace {

const QString NoFile = QStringLiteral("none");

}  // namespace

void RecentList::load() {
  m_paths.clear();
  for (int i = 0; i < RecentFileCount; ++i) {
    const QString path = settings::text(settings::prevFiles(i));
    // Paths that are empty, start with "none" or name a file that no longer exists are skipped.
    if (path.isEmpty() || path.startsWith(NoFile) || !QFileInfo(path).isFile()) continue;
    m_paths << path;
  }
}

void RecentList::save() const {
  for (int i = 0; i < RecentFileCount; ++i) {
    const QString path = at(i);
    // A blank slot is stored as "none".
    settings::write(settings::prevFiles(i), path.trimmed().isEmpty() ? NoFile : path);
  }
}

bool RecentList::add(const QString& path) {
  if (path.isEmpty() || m_places.isBookmarkOrRedo(path)) return false;
  if (m_paths.contains(path, Qt::CaseSensitive)) return false;
  m_paths.prepend(path);
  while (m_paths.size() > RecentFileCount) m_paths.removeLast();
  return true;
}

bool RecentList::remove(const QString& path) { return m_paths.removeAll(path) > 0; }

QStringList RecentList::paths() const {
  QStringList list = m_paths;
  while (list.size() < RecentFileCount) list << QString();
  return list;
}

}  // namespace wz
