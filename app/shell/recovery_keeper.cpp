#include "recovery_keeper.h"

#include <QFile>
#include <QWidget>

#include "chart_design.h"
#include "document.h"
#include "editor.h"

namespace wz {

namespace {

constexpr int DefaultIntervalSeconds = 60, LookMilliseconds = 1000;
// A look may come this much before its time.
constexpr qint64 LookSlackMilliseconds = 100;

size_t fileHash(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? qHash(file.readAll()) : 0;
}

}  // namespace

int recoveryIntervalSeconds() {
  bool ok = false;
  const int seconds = qEnvironmentVariableIntValue("WZSTUDIO_RECOVERY_SECONDS", &ok);
  return ok && seconds > 0 ? seconds : DefaultIntervalSeconds;
}

RecoveryKeeper::RecoveryKeeper(CommandContext& c, RecoveryStore& store, int intervalSeconds)
    : m_c(c), m_store(store), m_interval(intervalSeconds) {
  m_timer.setInterval(LookMilliseconds);
  m_timer.setTimerType(Qt::PreciseTimer);  // a coarse one may look up to 5% late
  connect(&m_timer, &QTimer::timeout, this, [this] { tick(QDateTime::currentDateTime()); });
}

// A design recovered at start-up is this run's copy already: it keeps the
// time of its change until the design changes again.
void RecoveryKeeper::start() {
  m_stopped = false;
  if (dirty() && m_store.hasCopy()) {
    if (const std::optional<RecoveryInfo> info = m_store.readInfo()) m_changed = info->changed;
    m_writtenHash = fileHash(m_store.chartPath());
  }
  m_timer.start();
}

bool RecoveryKeeper::dirty() const { return m_c.editor.doc.ChartDirty == 1; }

// The design is looked at once a second, so "since" is the first look that
// found it changed, up to a second after the change: the first copy is due
// a second less after it, so that it follows within the interval of the
// change itself.
void RecoveryKeeper::tick(const QDateTime& now) {
  if (m_stopped) return;
  if (!dirty()) {
    dropCopy();
    return;
  }
  if (!m_dirtySince.isValid()) m_dirtySince = now;
  const qint64 firstDue = (m_interval - 1) * qint64(1000) - LookSlackMilliseconds;
  const bool due = m_lastWrite.isValid() ? m_lastWrite.secsTo(now) >= m_interval
                                         : m_dirtySince.msecsTo(now) >= firstDue;
  if (due) write(now);
}

void RecoveryKeeper::writeNow() {
  if (!m_stopped && dirty()) write(QDateTime::currentDateTime());
}

// A copy the same as the last one keeps the time of the change it holds.
void RecoveryKeeper::write(const QDateTime& now) {
  m_lastWrite = now;
  const editor::Document& doc = m_c.editor.doc;
  RecoveryInfo info;
  if (doc.CurrentFileName->compare(editor::NewChartName, Qt::CaseInsensitive) != 0)
    info.path = doc.CurrentFileName->trimmed();
  info.caption = m_c.window ? m_c.window->windowTitle() : QString();
  const SaveOutcome chart = m_store.writeChart(designChartHead(doc));
  // A failed write keeps the previous copy; the next try is an interval on,
  // so that a full disk is not written to every second.
  if (!chart.saved) return;
  const size_t hash = fileHash(m_store.chartPath());
  if (hash == m_letGoHash) {
    m_store.remove();
    return;
  }
  if (!m_changed.isValid())
    m_changed = m_dirtySince.isValid() ? m_dirtySince : now;
  else if (hash != m_writtenHash)
    m_changed = now;
  m_writtenHash = hash;
  info.changed = m_changed;
  m_store.writeInfo(info);
}

void RecoveryKeeper::letGo() {
  if (m_store.hasCopy()) m_letGoHash = fileHash(m_store.chartPath());
  dropCopy();
}

void RecoveryKeeper::dropCopy() {
  if (m_store.hasCopy()) m_store.remove();
  m_dirtySince = m_lastWrite = m_changed = {};
  m_writtenHash = 0;
}

void RecoveryKeeper::closedNormally() {
  m_stopped = true;
  m_timer.stop();
  m_store.remove();
}

void RecoveryKeeper::keepForNextStart() {
  writeNow();
  m_stopped = true;
  m_timer.stop();
}

}  // namespace wz
