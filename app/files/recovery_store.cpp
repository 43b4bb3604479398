#include "recovery_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "copy_names.h"
#include "file_lock.h"
#include "platform/whole_file.h"

namespace wz {

namespace {

const QString ChartSuffix = QStringLiteral(".CHART"), InfoSuffix = QStringLiteral(".info"),
              LockSuffix = QStringLiteral(".lock");
constexpr qint64 MaxInfoBytes = 64 * 1024;

// The name without ".CHART": R<copy name>.
QString baseOf(const QString& chart) {
  QString base = QFileInfo(chart).absoluteFilePath();
  base.chop(ChartSuffix.size());
  return base;
}

bool renameFile(const QString& from, const QString& to) {
  return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

QByteArray encodeRecoveryInfo(const RecoveryInfo& info) {
  const auto line = [](const char* key, const QString& value) {
    QString flat = value;
    flat.replace('\n', ' ').replace('\r', ' ');
    return QByteArray(key) + '=' + flat.toUtf8() + '\n';
  };
  return line("path", info.path) + line("caption", info.caption) +
         line("changed", info.changed.toString(Qt::ISODate));
}

std::optional<RecoveryInfo> decodeRecoveryInfo(const QByteArray& bytes) {
  RecoveryInfo info;
  for (const QByteArray& raw : bytes.split('\n')) {
    const QString line = QString::fromUtf8(raw).remove('\r');
    const qsizetype at = line.indexOf('=');
    if (at < 0) continue;
    const QString key = line.left(at), value = line.mid(at + 1);
    if (key == QLatin1String("path")) info.path = value;
    if (key == QLatin1String("caption")) info.caption = value;
    if (key == QLatin1String("changed")) info.changed = QDateTime::fromString(value, Qt::ISODate);
  }
  if (!info.changed.isValid()) return std::nullopt;
  return info;
}

RecoveryStore::RecoveryStore(const QString& dataFolder, const QString& copy)
    : m_folder(dataFolder + QStringLiteral("RECOVERY/")), m_name(QStringLiteral("R") + copy) {
  QDir().mkpath(m_folder);
  m_lock = takeFileLock(m_folder + m_name + LockSuffix);
}

RecoveryStore::~RecoveryStore() {
  endClaim();
  if (m_lock < 0) return;
  QFile::remove(m_folder + m_name + LockSuffix);
  ::close(m_lock);
}

QString RecoveryStore::chartPath() const { return m_folder + m_name + ChartSuffix; }
QString RecoveryStore::infoPath() const { return m_folder + m_name + InfoSuffix; }
bool RecoveryStore::hasCopy() const { return QFileInfo::exists(chartPath()); }

SaveOutcome RecoveryStore::writeChart(const QByteArray& head, const BlockWriter& appendBlock) {
  QDir().mkpath(m_folder);
  return saveChartFile(chartPath(), head, appendBlock, Durability::Synced);
}

bool RecoveryStore::writeInfo(const RecoveryInfo& info) {
  return platform::writeWholeFile(infoPath(), encodeRecoveryInfo(info));
}

void RecoveryStore::remove() {
  QFile::remove(chartPath());
  QFile::remove(infoPath());
}

std::optional<RecoveryInfo> RecoveryStore::readInfo() const {
  QFile file(infoPath());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return decodeRecoveryInfo(file.read(MaxInfoBytes));
}

QStringList RecoveryStore::orphans() const {
  QStringList found;
  const QDir folder(m_folder);
  for (const QString& entry : folder.entryList(QDir::Files, QDir::Name)) {
    if (!isRecoveryChartName(entry) || m_folder + entry == chartPath()) continue;
    const int fd = takeFileLock(baseOf(m_folder + entry) + LockSuffix);
    if (fd < 0) continue;  // its run is still going
    ::close(fd);
    found << m_folder + entry;
  }
  return found;
}

void RecoveryStore::removeStaleLocks(std::chrono::seconds minimumAge) const {
  const QDateTime startedBefore = QDateTime::currentDateTimeUtc().addSecs(-minimumAge.count());
  const QDir folder(m_folder);
  for (const QFileInfo& lock : folder.entryInfoList({QLatin1Char('*') + LockSuffix}, QDir::Files)) {
    QString base = lock.absoluteFilePath();
    base.chop(LockSuffix.size());
    if (base == m_folder + m_name || QFileInfo::exists(base + ChartSuffix)) continue;
    if (lock.lastModified().toUTC() > startedBefore) continue;
    const int fd = takeFileLock(lock.absoluteFilePath());
    if (fd < 0) continue;  // its run is still going
    QFile::remove(lock.absoluteFilePath());
    ::close(fd);
  }
}

// The rename is the claim: of two copies starting together, the second
// finds the file gone.
bool RecoveryStore::claim(const QString& orphan) {
  endClaim();
  const QString base = baseOf(orphan);
  const int fd = takeFileLock(base + LockSuffix);
  if (fd < 0) return false;
  if (!renameFile(orphan, chartPath())) {
    ::close(fd);
    return false;
  }
  QFile::remove(infoPath());
  renameFile(base + InfoSuffix, infoPath());
  m_claimLock = fd;
  m_claimLockPath = base + LockSuffix;
  return true;
}

// The lock file goes while it is held, so no one is left holding a lock on
// a file that is no longer there.
void RecoveryStore::endClaim() {
  if (m_claimLock < 0) return;
  QFile::remove(m_claimLockPath);
  ::close(m_claimLock);
  m_claimLock = -1;
}

// The chart is looked at before the lock: a claim takes the lock before it
// renames the chart away, so a chart found gone means its lock is held
// until the question is answered. The lock file is opened, never made.
bool RecoveryStore::isPending(const QString& copy) const {
  const QString base = m_folder + QStringLiteral("R") + copy;
  if (QFileInfo::exists(base + ChartSuffix)) return true;
  const int fd = ::open(QFile::encodeName(base + LockSuffix).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

void RecoveryStore::release(const QString& orphan) {
  const QString base = baseOf(orphan);
  renameFile(infoPath(), base + InfoSuffix);
  renameFile(chartPath(), orphan);
}

QString RecoveryStore::setAside(const QString& orphan) {
  const QString damaged = m_folder + QStringLiteral("damaged/");
  QDir().mkpath(damaged);
  QString base = damaged + QFileInfo(baseOf(orphan)).fileName();
  for (int n = 2; QFileInfo::exists(base + ChartSuffix); ++n)
    base = damaged + QFileInfo(baseOf(orphan)).fileName() + '_' + QString::number(n);
  renameFile(infoPath(), base + InfoSuffix);
  renameFile(chartPath(), base + ChartSuffix);
  return base + ChartSuffix;
}

}  // namespace wz
