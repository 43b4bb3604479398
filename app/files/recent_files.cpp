/*
 * Keeps the File menu's recent-chart entries and uses the entries themselves as the store: each
 * entry tool's tag holds the path it opens. paths reads the list back from the action bar, and
 * show writes it there. add and remove rebuild the list from paths and pass it to show, while load
 * and save move it between the entries and the settings.
 */
#include "recent_files.h"

#include <QFileInfo>

#include "action_bar.h"
#include "settings_names.h"

namespace wz {

namespace {

const QString NoFile = QStringLiteral("none");

QString entryName(int i) { return QStringLiteral("mnuPrev") + QString::number(i); }

// The entry opens the path in its tag; its caption shows the path with "&"
// doubled, since a single one would mark an access key and vanish.
void showPath(platform::Tool* entry, const QString& path) {
  entry->setTag(path);
  // For example, "A&B" is shown as "A&&B".
  entry->setCaption(QString(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

}  // namespace

QStringList RecentFiles::paths() const {
  QStringList list;
  for (int i = 0; i < RecentFileCount; ++i) list << pathOf(m_bar, entryName(i));
  return list;
}

QString RecentFiles::pathOf(const platform::ActionBar& bar, const QString& entry) {
  const QList<platform::Tool*> tools = bar.tools(entry);
  // The first tool's tag, or an empty string when no tool has that name.
  return tools.isEmpty() ? QString() : tools.first()->tag();
}

void RecentFiles::load() {
  QStringList list;
  for (int i = 0; i < RecentFileCount; ++i) {
    const QString path = settings::text(settings::prevFiles(i));
    // Settings that are empty, start with "none" or name a file no longer there are skipped, so
    // the later ones move up.
    if (path.isEmpty() || path.startsWith(NoFile) || !QFileInfo(path).isFile()) continue;
    list << path;
  }
  show(list);
  m_bar.recalcLayout();
  m_bar.refresh();
}

void RecentFiles::save() const {
  const QStringList list = paths();
  for (int i = 0; i < RecentFileCount; ++i) {
    const QString path = list[i].trimmed();
    // paths always gives RecentFileCount entries, so list[i] is in range; a blank path is stored
    // as "none".
    settings::write(settings::prevFiles(i), path.isEmpty() ? NoFile : list[i]);
  }
}

void RecentFiles::add(const QString& path) {
  if (m_places.isBookmarkOrRedo(path)) return;
  QStringList list = paths();
  // A path already listed stays where it is rather than moving to the top.
  if (list.contains(path, Qt::CaseSensitive)) return;
  // The list may reach seven here; show uses only the first six, so the oldest drops off.
  list.prepend(path);
  show(list);
}

void RecentFiles::remove(const QString& path) {
  QStringList list = paths();
  list.removeAll(path);
  show(list);
}

void RecentFiles::show(QStringList list) {
  list.removeAll(QString());
  for (int i = 0; i < RecentFileCount; ++i) {
    const QString path = list.value(i);
    // Every tool bearing the entry's name is updated, not only the first.
    for (platform::Tool* t : m_bar.tools(entryName(i))) {
      showPath(t, path);
      t->setVisible(!path.isEmpty());
    }
  }
}

QString bookmarkFileName(const DataPlaces& places, const QTime& now) {
  // The parts are joined as they stand, with no separator added; at 14:05 the name ends in
  // BMK14_05.CHART.
  return places.bookmarksFolder() + QStringLiteral("BMK") + now.toString(QStringLiteral("hh_mm")) +
         QStringLiteral(".CHART");
}

}  // namespace wz
