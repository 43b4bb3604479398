// Keeps the recovery copy in step with the design: while it has unsaved
// changes a copy is written within an interval of the first change and at
// most once an interval after that; once it is saved or discarded the copy
// goes. The copy is written with the chart writer directly: the design
// stays changed, and its caption and the recent list are untouched.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <optional>

#include "command_context.h"
#include "recovery_store.h"

namespace wz {

// WZSTUDIO_RECOVERY_SECONDS when it is a positive whole number, else 60.
int recoveryIntervalSeconds();

class RecoveryKeeper : public QObject {
  Q_OBJECT
 public:
  RecoveryKeeper(CommandContext& c, RecoveryStore& store, int intervalSeconds);

  // Starts looking at the design every second. A changed design that has a
  // copy already (one recovered) keeps the copy's time of change.
  void start();
  // One look at `now`: writes or removes the copy as the design asks.
  void tick(const QDateTime& now);
  // Writes the copy at once when the design has unsaved changes.
  void writeNow();
  // The user has answered for the design at the session's end (saved it, or
  // said No): its copy goes now, and a copy of that same design is never
  // kept again, though the end of the run writes one. Should the run go on
  // and the design change, a new copy follows within the interval.
  void letGo();
  // The run ends with the design closed normally (saved or discarded): the
  // copy goes.
  void closedNormally();
  // The run ends leaving the design's copy for the next start: nothing
  // more is written or removed.
  void keepForNextStart();

 private:
  bool dirty() const;
  void write(const QDateTime& now);
  void dropCopy();

  CommandContext& m_c;
  RecoveryStore& m_store;
  int m_interval;
  QTimer m_timer;
  QDateTime m_dirtySince, m_lastWrite, m_changed;
  size_t m_writtenHash = 0;
  std::optional<size_t> m_letGoHash;
  bool m_stopped = false;
};

}  // namespace wz
