#include "recovery_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include "copy_names.h"
#include "file_lock.h"
#include "platform/whole_file.h"

namespace wz {

namespace {

const QString ChartSuffix = QStringLiteral(".CHART"), InfoSuffix = QStringLiteral(".info"),
              LockSuffix = QStringLiteral(".lock");
constexpr qint64 MaxInfoBytes = 64 * 1024;
constexpr int MaxLooks = 20;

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

// R<copy name>, the run a file of the folder belongs to: its name up to the
// first dot; empty for a name of no run.
QString runOf(const QString& entry) {
  const QString run = entry.section(QLatin1Char('.'), 0, 0);
  return run.startsWith(QLatin1Char('R')) && isCopyName(QStringView(run).mid(1)) ? run : QString();
}

// A temporary file left by a write cut short, beside the run's own three.
bool isTemporary(const QString& entry, const QString& run) {
  return entry != run + ChartSuffix && entry != run + InfoSuffix && entry != run + LockSuffix;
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
bool RecoveryStore::hasCopy() const {
  return m_claimed.isEmpty() && QFileInfo::exists(chartPath());
}

SaveOutcome RecoveryStore::writeChart(const QByteArray& head, const BlockWriter& appendBlock) {
  if (!m_claimed.isEmpty() && !release(std::chrono::milliseconds(0)))
    return {false, QStringLiteral("the recovery copy of an earlier run could not be given back")};
  QDir().mkpath(m_folder);
  return saveChartFile(chartPath(), head, appendBlock, Durability::Synced);
}

bool RecoveryStore::writeInfo(const RecoveryInfo& info) {
  return platform::writeWholeFile(infoPath(), encodeRecoveryInfo(info));
}

void RecoveryStore::remove() {
  if (!m_claimed.isEmpty()) {
    release(std::chrono::milliseconds(0));
    return;
  }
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

void RecoveryStore::removeLeftovers(std::chrono::seconds minimumAge) const {
  const QDateTime madeBefore = QDateTime::currentDateTimeUtc().addSecs(-minimumAge.count());
  QMap<QString, QStringList> oldFiles;
  for (const QFileInfo& file : QDir(m_folder).entryInfoList(QDir::Files)) {
    const QString run = runOf(file.fileName());
    if (run.isEmpty() || run == m_name || file.lastModified().toUTC() > madeBefore) continue;
    oldFiles[run] << file.fileName();
  }
  for (auto run = oldFiles.cbegin(); run != oldFiles.cend(); ++run)
    removeLeftoversOf(run.key(), run.value());
}

// Under the run's lock: a run still going, and a claim or a release under
// way (whose .info is in place before its chart), keep their files.
void RecoveryStore::removeLeftoversOf(const QString& run, const QStringList& oldFiles) const {
  const QString base = m_folder + run;
  const int fd = takeFileLock(base + LockSuffix);
  if (fd < 0) return;
  const bool hasChart = QFileInfo::exists(base + ChartSuffix);
  for (const QString& entry : oldFiles)
    if (!hasChart || isTemporary(entry, run)) QFile::remove(m_folder + entry);
  if (!hasChart) QFile::remove(base + LockSuffix);
  ::close(fd);
}

// The rename is the claim: of two copies starting together, the second
// finds the file gone. This run's .info, naming the orphan's run, is in
// place before the chart moves, so that a copy starting meanwhile that
// finds the chart gone finds the .info (see isPending). The orphan's lock
// file goes while it is held.
bool RecoveryStore::claim(const QString& orphan) {
  if (!m_claimed.isEmpty() || QFileInfo::exists(chartPath())) return false;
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
    m_claimed = orphan;
  } else {
    QFile::remove(infoPath());
  }
  ::close(fd);
  return claimed;
}

void RecoveryStore::answered() {
  m_claimed.clear();
  const QByteArray info = readInfoBytes(infoPath());
  QByteArray kept;
  for (const QByteArray& line : info.split('\n'))
    if (!line.isEmpty() && !line.startsWith(FromKey)) kept += line + '\n';
  if (kept.size() != info.size()) platform::writeWholeFile(infoPath(), kept);
}

// The orphan's .info is back before its chart, and this run's goes after
// it, so that the orphan's run is named throughout (see isPending); back
// under its own name, the .info need not name it. The orphan's lock is held
// meanwhile, so that a copy starting now cannot claim the copy half-moved.
bool RecoveryStore::release(std::chrono::milliseconds wait) {
  if (m_claimed.isEmpty()) return true;
  const QString base = baseOf(m_claimed);
  const int fd = waitForFileLock(base + LockSuffix, wait);
  if (fd < 0) return false;
  const bool infoBack = platform::writeWholeFile(
      base + InfoSuffix, QByteArray(readInfoBytes(infoPath())).replace(fromLine(m_claimed), ""));
  const bool moved = renameFile(chartPath(), m_claimed);
  if (!moved) {
    if (infoBack) QFile::remove(base + InfoSuffix);  // this run's .info names the run still
  } else if (infoBack) {
    QFile::remove(infoPath());
  } else {
    renameFile(infoPath(), base + InfoSuffix);
  }
  ::close(fd);
  if (moved) m_claimed.clear();
  return moved;
}

// The chart is looked at before and after the .info files: a claim or a
// release under way keeps a .info naming the run in place until its chart
// has moved, so one of the three looks finds it even when the folder
// changes while it is read. A .info gone between the listing and its
// reading (not one that cannot be read) may have been replaced by one not
// listed (a copy claimed from a
// run that claimed it before), so the folder is read again. Names are
// matched by hand: a name filter would load the regular expression engine
// at start-up for this alone.
bool RecoveryStore::isPending(const QString& copy) const {
  const QString chart = m_folder + QStringLiteral("R") + copy + ChartSuffix;
  for (int look = 0; look < MaxLooks; ++look) {
    if (QFileInfo::exists(chart)) return true;
    bool allRead = true;
    for (const QString& entry : QDir(m_folder).entryList(QDir::Files)) {
      if (!entry.endsWith(InfoSuffix)) continue;
      QFile info(m_folder + entry);
      if (info.open(QIODevice::ReadOnly)) {
        if (namesRun(info.read(MaxInfoBytes), copy)) return true;
      } else if (!info.exists()) {
        allRead = false;
      }
    }
    if (QFileInfo::exists(chart)) return true;
    if (allRead) return false;
  }
  return true;  // the folder kept changing: the bookmarks wait for a later start
}

std::optional<QString> RecoveryStore::setAside() {
  if (m_claimed.isEmpty()) return std::nullopt;
  const QString damaged = m_folder + QStringLiteral("damaged/");
  if (!QDir().mkpath(damaged)) return std::nullopt;
  const QString name = QFileInfo(baseOf(m_claimed)).fileName();
  QString base = damaged + name;
  for (int n = 2; QFileInfo::exists(base + ChartSuffix); ++n)
    base = damaged + name + '_' + QString::number(n);
  if (!renameFile(chartPath(), base + ChartSuffix)) return std::nullopt;
  renameFile(infoPath(), base + InfoSuffix);
  m_claimed.clear();
  return base + ChartSuffix;
}

}  // namespace wz
