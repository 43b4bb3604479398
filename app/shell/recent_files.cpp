/*
 * Keeps the ActionBar's recent-chart entries in step with a RecentList. After any change the list
 * reports, show sets the caption and visibility of every tool named by the prefix plus an index
 * from 0 to RecentFileCount - 1.
 */
#include "recent_files.h"

#include "action_bar.h"

namespace wz {

namespace {

const QString EntryPrefix = QStringLiteral("mnuPrev");

// A path is shown with "&" doubled, since a single one would mark an access
// key and vanish.
QString captionOf(const QString& path) {
  return QString(path).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

// "mnuPrev3" gives the list's path at 3; a suffix that is not a number gives "".
QString RecentFiles::pathOf(const QString& entry) const {
  if (!entry.startsWith(EntryPrefix)) return {};
  bool ok = false;
  const int i = entry.mid(EntryPrefix.size()).toInt(&ok);
  return ok ? m_list.at(i) : QString();
}

void RecentFiles::load() {
  m_list.load();
  show();
  m_bar.recalcLayout();
  m_bar.refresh();
}

void RecentFiles::add(const QString& path) {
  // The entries are redrawn only when the list reports that it changed.
  if (m_list.add(path)) show();
}

void RecentFiles::remove(const QString& path) {
  if (m_list.remove(path)) show();
}

void RecentFiles::show() {
  for (int i = 0; i < RecentFileCount; ++i) {
    const QString path = m_list.at(i);
    for (platform::Tool* t : m_bar.tools(EntryPrefix + QString::number(i))) {
      t->setCaption(captionOf(path));
      t->setVisible(!path.isEmpty());
    }
  }
}

}  // namespace wz
