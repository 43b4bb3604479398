#include "recent_files.h"

#include <QFileInfo>

#include "action_bar.h"
#include "engine_text.h"
#include "settings_names.h"

namespace wz {

namespace {

const QString NoFile = QStringLiteral("none");

QString entryName(int i) { return QStringLiteral("mnuPrev") + QString::number(i); }

}  // namespace

QStringList RecentFiles::captions() const {
  QStringList list;
  for (int i = 0; i < RecentFileCount; ++i) {
    const QList<platform::Tool*> tools = m_bar.tools(entryName(i));
    list << (tools.isEmpty() ? QString() : tools.first()->caption());
  }
  return list;
}

void RecentFiles::load() {
  for (int i = 0; i < RecentFileCount; ++i) {
    for (platform::Tool* t : m_bar.tools(entryName(i))) {
      t->setCaption({});
      t->setVisible(false);
      const QString path = eng::pathSetting(settings::prevFiles(i));
      if (path.isEmpty() || path.startsWith(NoFile) || !QFileInfo(path).isFile()) continue;
      t->setCaption(path);
      t->setVisible(true);
    }
  }
  m_bar.recalcLayout();
  m_bar.refresh();
}

void RecentFiles::save() const {
  const QStringList list = captions();
  for (int i = 0; i < RecentFileCount; ++i) {
    const QString path = list[i].trimmed();
    eng::setPathSetting(settings::prevFiles(i), path.isEmpty() ? NoFile : list[i]);
  }
}

void RecentFiles::add(const QString& path) {
  if (m_places.isBookmarkOrRedo(path)) return;
  QStringList list = captions();
  if (list.contains(path, Qt::CaseSensitive)) return;
  list.prepend(path);
  for (int i = 0; i < RecentFileCount; ++i)
    for (platform::Tool* t : m_bar.tools(entryName(i))) t->setCaption(list[i]);
  showUsed();
}

void RecentFiles::showUsed() {
  for (int i = 0; i < RecentFileCount; ++i)
    for (platform::Tool* t : m_bar.tools(entryName(i))) t->setVisible(!t->caption().isEmpty());
}

QString bookmarkFileName(const DataPlaces& places, const QTime& now) {
  return places.bookmarksFolder() + QStringLiteral("BMK") + now.toString(QStringLiteral("hh_mm")) +
         QStringLiteral(".CHART");
}

}  // namespace wz
