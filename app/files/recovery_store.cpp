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

QByteArray readInfoBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(MaxInfoBytes) : QByteArray();
}

// A claimed copy's .info names each run it came from on a line of its own;
// the reader of the .info skips these lines.
const QByteArray FromKey = QByteArrayLiteral("from=");

QByteArray fromLine(const QString& orphan) {
  const QString name = QFileInfo(orphan).fileName();
  return FromKey + name.mid(1, name.size() - 1 - ChartSuffix.size()).toUtf8() + '\n';
}

bool namesRun(const QByteArray& info, const QString& copy) {
  const QByteArray wanted = FromKey + copy.toUtf8();
  for (const QByteArray& line : info.split('\n'))
    if (line.trimmed() == wanted) return true;
  return false;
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
// finds the file gone. This run's .info, naming the orphan's run, is in
// place before the chart moves, so that a copy starting meanwhile that
// finds the chart gone finds the .info (see isPending). The orphan's lock
// file goes while it is held.
bool RecoveryStore::claim(const QString& orphan) {
  const QString base = baseOf(orphan);
  const int fd = takeFileLock(base + LockSuffix);
  if (fd < 0) return false;
  QByteArray info = readInfoBytes(base + InfoSuffix);
  if (!info.isEmpty() && !info.endsWith('\n')) info += '\n';
  const bool claimed = platform::writeWholeFile(infoPath(), info + fromLine(orphan)) &&
                       renameFile(orphan, chartPath());
  if (claimed) {
    QFile::remove(base + InfoSuffix);
    QFile::remove(base + LockSuffix);
  } else {
    QFile::remove(infoPath());
  }
  ::close(fd);
  return claimed;
}

void RecoveryStore::answered() {
  const QByteArray info = readInfoBytes(infoPath());
  QByteArray kept;
  for (const QByteArray& line : info.split('\n'))
    if (!line.isEmpty() && !line.startsWith(FromKey)) kept += line + '\n';
  if (kept.size() != info.size()) platform::writeWholeFile(infoPath(), kept);
}

// The orphan's .info is back before its chart, and this run's goes after
// it, so that the orphan's run is named throughout (see isPending); back
// under its own name, the .info need not name it.
void RecoveryStore::release(const QString& orphan) {
  const QString base = baseOf(orphan);
  const bool infoBack = platform::writeWholeFile(
      base + InfoSuffix, QByteArray(readInfoBytes(infoPath())).replace(fromLine(orphan), ""));
  renameFile(chartPath(), orphan);
  if (infoBack)
    QFile::remove(infoPath());
  else
    renameFile(infoPath(), base + InfoSuffix);
}

// The chart is looked at before and after the .info files: a claim or a
// release under way keeps a .info naming the run in place until its chart
// has moved, so one of the three looks finds it even when the folder
// changes while it is read. Names are matched by hand: a name filter
// would load the regular expression engine at start-up for this alone.
bool RecoveryStore::isPending(const QString& copy) const {
  const QString chart = m_folder + QStringLiteral("R") + copy + ChartSuffix;
  if (QFileInfo::exists(chart)) return true;
  for (const QString& entry : QDir(m_folder).entryList(QDir::Files))
    if (entry.endsWith(InfoSuffix) && namesRun(readInfoBytes(m_folder + entry), copy)) return true;
  return QFileInfo::exists(chart);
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
