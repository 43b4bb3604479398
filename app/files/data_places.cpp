#include "data_places.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <memory>

#include "copy_names.h"
#include "file_lock.h"
#include "palette_file.h"

namespace wz {

namespace {

const QString BookmarksName = QStringLiteral("BOOKMARKS");

QString withSeparator(const QString& path) {
  const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  return clean.endsWith('/') ? clean : clean + '/';
}

bool writableFolder(const QString& dir) {
  const QFileInfo info(dir);
  return info.isDir() && info.isWritable();
}

}  // namespace

// An exclusive hold on the lock file's open descriptor, telling other
// copies of the program that a file or folder is in use. The system lets go
// of it when the places are dropped or the process ends, however it ends,
// so a crashed run leaves nothing stale; and taking it writes nothing to
// disk, which a lock file with the owner's details in it would at every
// start. A copy's private redo file goes with its lock: no later run can
// load it.
class CopyLock {
 public:
  CopyLock(int fd, QString removedAtEnd) : m_fd(fd), m_removedAtEnd(std::move(removedAtEnd)) {}
  ~CopyLock() {
    if (!m_removedAtEnd.isEmpty()) {
      QFile::remove(m_removedAtEnd);
      QFile::remove(m_removedAtEnd + LockSuffix);
    }
    ::close(m_fd);
  }
  CopyLock(const CopyLock&) = delete;
  CopyLock& operator=(const CopyLock&) = delete;

  static inline const QString LockSuffix = QStringLiteral(".lock");

 private:
  int m_fd;
  QString m_removedAtEnd;
};

namespace {

// The open lock file of `owned` (its name and ".lock") when no one else
// holds it, else -1.
int takeLock(const QString& owned) { return takeFileLock(owned + CopyLock::LockSuffix); }

// Whoever holds the lock owns REDO.CHART; it is given up with the places.
std::shared_ptr<CopyLock> claimCopyLock(const QString& chart, bool privateFile) {
  const int fd = takeLock(chart);
  if (fd < 0) return nullptr;
  return std::make_shared<CopyLock>(fd, privateFile ? chart : QString());
}

// The lock inside this copy's bookmark folder, made with the folder and
// shared by every DataPlaces of the process. Another copy's start-up may
// take the lock of a folder just made and remove the folder before this copy
// locks it: the lock then held is on a file no longer there, and the folder
// is made again.
std::shared_ptr<CopyLock> claimFolderLock(const QString& folder) {
  static QHash<QString, std::weak_ptr<CopyLock>> held;
  if (std::shared_ptr<CopyLock> lock = held.value(folder).lock()) return lock;
  const QByteArray path = QFile::encodeName(folder + QStringLiteral("/.lock"));
  for (int attempt = 0; attempt < 50; ++attempt) {
    QDir().mkpath(folder);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) continue;
    struct stat taken {
    }, now{};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &taken) == 0 &&
        ::stat(path.constData(), &now) == 0 && taken.st_ino == now.st_ino &&
        taken.st_dev == now.st_dev) {
      auto lock = std::make_shared<CopyLock>(fd, QString());
      held.insert(folder, lock);
      return lock;
    }
    ::close(fd);
    ::usleep(10'000);  // another copy's start-up is removing it
  }
  return nullptr;
}

QString privateRedoFile(const QString& folder) {
  return folder + QStringLiteral("REDO") + QString::number(QCoreApplication::applicationPid()) +
         QStringLiteral(".CHART");
}

}  // namespace

// The start time keeps a later process given the same id from taking the
// folders of this one for its own.
const QString& copyName() {
  static const QString name =
      QString::number(QCoreApplication::applicationPid()) + '-' +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddThhmmss"));
  return name;
}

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
  m_redoLock = claimCopyLock(m_redoFile, false);
  if (!m_redoLock) {
    // A second running copy: a redo file of its own, locked for as long as
    // the copy runs, so that others can tell it is in use.
    m_redoFile = privateRedoFile(m_writable);
    m_redoLock = claimCopyLock(m_redoFile, true);
  }
  m_bookmarkLock = claimFolderLock(m_writable + BookmarksName + '/' + copyName());
}

void DataPlaces::removeAbandonedBookmarkFolders(
    const std::function<bool(const QString&)>& keep) const {
  const QString bookmarks = m_writable + BookmarksName + '/';
  for (const QString& entry : QDir(bookmarks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (!isCopyName(entry) || (keep && keep(entry))) continue;
    const int fd = takeLock(bookmarks + entry + QStringLiteral("/"));
    if (fd < 0) continue;  // its copy is still running (this one among them)
    QDir(bookmarks + entry).removeRecursively();
    ::close(fd);
  }
}

void DataPlaces::removeAbandonedRedoFiles() const {
  QDir folder(m_writable);
  for (const QString& entry : folder.entryList(QDir::Files)) {
    if (!isRedoCopyName(entry)) continue;
    QString chart = m_writable + entry;
    if (chart.endsWith(CopyLock::LockSuffix)) chart.chop(CopyLock::LockSuffix.size());
    if (chart == m_redoFile) continue;
    const int fd = takeLock(chart);
    if (fd < 0) continue;  // its copy is still running
    QFile::remove(chart);
    QFile::remove(chart + CopyLock::LockSuffix);
    ::close(fd);
  }
}

QString DataPlaces::folder(const QString& name) const {
  const QString path = m_writable + name + '/';
  QDir().mkpath(path);
  return path;
}

QString DataPlaces::bookmarksFolder() const { return folder(BookmarksName + '/' + copyName()); }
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
      .startsWith(m_writable + BookmarksName + '/', Qt::CaseInsensitive);
}

}  // namespace wz
