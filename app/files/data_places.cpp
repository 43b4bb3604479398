#include "data_places.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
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

}  // namespace

// An exclusive hold on the lock file's open descriptor. The system lets go
// of it when the places are dropped or the process ends, however it ends,
// so a crashed run leaves nothing stale; and taking it writes nothing to
// disk, which a lock file with the owner's details in it would at every
// start.
class RedoLock {
 public:
  explicit RedoLock(int fd) : m_fd(fd) {}
  ~RedoLock() { ::close(m_fd); }
  RedoLock(const RedoLock&) = delete;
  RedoLock& operator=(const RedoLock&) = delete;

 private:
  int m_fd;
};

namespace {

// Whoever holds the lock owns REDO.CHART; it is given up with the places.
std::shared_ptr<RedoLock> claimRedoLock(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder + QStringLiteral("REDO.CHART.lock"));
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_shared<RedoLock>(fd);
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
  m_redoLock = claimRedoLock(m_writable);
  m_redoFile = m_redoLock ? m_writable + QStringLiteral("REDO.CHART")
                          : m_writable + QStringLiteral("REDO") +
                                QString::number(QCoreApplication::applicationPid()) +
                                QStringLiteral(".CHART");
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
