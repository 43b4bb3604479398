#include "data_places.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
// start. A copy's private redo file goes with its lock: no later run can
// load it.
class RedoLock {
 public:
  RedoLock(int fd, QString removedAtEnd) : m_fd(fd), m_removedAtEnd(std::move(removedAtEnd)) {}
  ~RedoLock() {
    if (!m_removedAtEnd.isEmpty()) {
      QFile::remove(m_removedAtEnd);
      QFile::remove(m_removedAtEnd + LockSuffix);
    }
    ::close(m_fd);
  }
  RedoLock(const RedoLock&) = delete;
  RedoLock& operator=(const RedoLock&) = delete;

  static inline const QString LockSuffix = QStringLiteral(".lock");

 private:
  int m_fd;
  QString m_removedAtEnd;
};

namespace {

// The open lock file of `chart` when no one else holds it, else -1.
int takeLock(const QString& chart) {
  const QByteArray path = QFile::encodeName(chart + RedoLock::LockSuffix);
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Whoever holds the lock owns REDO.CHART; it is given up with the places.
std::shared_ptr<RedoLock> claimRedoLock(const QString& chart, bool privateFile) {
  const int fd = takeLock(chart);
  if (fd < 0) return nullptr;
  return std::make_shared<RedoLock>(fd, privateFile ? chart : QString());
}

QString privateRedoFile(const QString& folder) {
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
  m_redoFile = m_writable + QStringLiteral("REDO.CHART");
  m_redoLock = claimRedoLock(m_redoFile, false);
  if (!m_redoLock) {
    // A second running copy: a redo file of its own, locked for as long as
    // the copy runs, so that others can tell it is in use.
    m_redoFile = privateRedoFile(m_writable);
    m_redoLock = claimRedoLock(m_redoFile, true);
  }
}

void DataPlaces::removeAbandonedRedoFiles() const {
  static const QRegularExpression name(QStringLiteral("^REDO\\d+\\.CHART(\\.lock)?$"));
  QDir folder(m_writable);
  for (const QString& entry : folder.entryList(QDir::Files)) {
    if (!name.match(entry).hasMatch()) continue;
    QString chart = m_writable + entry;
    if (chart.endsWith(RedoLock::LockSuffix)) chart.chop(RedoLock::LockSuffix.size());
    if (chart == m_redoFile) continue;
    const int fd = takeLock(chart);
    if (fd < 0) continue;  // its copy is still running
    QFile::remove(chart);
    QFile::remove(chart + RedoLock::LockSuffix);
    ::close(fd);
  }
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
