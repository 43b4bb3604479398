#include "data_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <map>
#include <memory>

#include "palette_file.h"

namespace wz {

namespace {

QString withSeparator(const QString& path) {
  const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  return clean.endsWith('/') ? clean : clean + '/';
}

bool writableFolder(const QString& dir) {
  const QFileInfo info(dir);
  return info.isDir() && info.isWritable();
}

// A lock held until the process ends: whoever holds it owns REDO.CHART.
QString claimRedoFile(const QString& folder) {
  static std::map<QString, std::unique_ptr<QLockFile>> held;
  const QString shared = folder + QStringLiteral("REDO.CHART");
  auto& lock = held[folder];
  if (!lock) {
    lock = std::make_unique<QLockFile>(shared + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);  // only a dead process's lock is stale
    lock->tryLock(0);
  }
  if (lock->isLocked()) return shared;
  return folder + QStringLiteral("REDO") + QString::number(QCoreApplication::applicationPid()) +
         QStringLiteral(".CHART");
}

}  // namespace

QString userDataFolder() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base))
    base = QDir::homePath() + QStringLiteral("/.local/share");
  return withSeparator(base + QStringLiteral("/weftanza"));
}

DataPlaces::DataPlaces(const QString& appDir, const QString& userDataDir)
    : m_appDir(withSeparator(appDir)) {
  if (writableFolder(m_appDir)) {
    m_writable = m_appDir;
  } else {
    m_writable = userDataDir.isEmpty() ? userDataFolder() : withSeparator(userDataDir);
    QDir().mkpath(m_writable);
  }
  m_redoFile = claimRedoFile(m_writable);
}

QString DataPlaces::folder(const QString& name) const {
  const QString path = m_writable + name + '/';
  QDir().mkpath(path);
  return path;
}

QString DataPlaces::bookmarksFolder() const { return folder(QStringLiteral("BOOKMARKS")); }
QString DataPlaces::layoutFile() const { return m_writable + QStringLiteral("STUDIO.LYT"); }
QString DataPlaces::chartsFolder() const { return folder(QStringLiteral("CHARTS")); }
QString DataPlaces::motifsFolder() const { return folder(QStringLiteral("MOTIFS")); }
QString DataPlaces::picturesFolder() const { return folder(QStringLiteral("PICTURES")); }

QString DataPlaces::defaultPaletteToWrite() const { return m_writable + DefaultPaletteFile; }

QString DataPlaces::defaultPaletteToRead() const {
  const QString own = defaultPaletteToWrite();
  return QFileInfo::exists(own) ? own : m_appDir + DefaultPaletteFile;
}

bool DataPlaces::isBookmarkOrRedo(const QString& path) const {
  const QFileInfo info(path);
  const QString absolute = QDir::cleanPath(info.absoluteFilePath());
  if (absolute == QDir::cleanPath(m_redoFile)) return true;
  return withSeparator(info.absolutePath())
             .compare(m_writable + QStringLiteral("BOOKMARKS/"), Qt::CaseInsensitive) == 0;
}

}  // namespace wz
