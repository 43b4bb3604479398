// The recovery copy: while the design has unsaved changes, a copy of it is
// kept in the data folder's RECOVERY/ as R<copy name>.CHART, beside a small
// UTF-8 .info telling what it was. Each running copy of the program holds
// an exclusive lock on its R<copy name>.lock for its life, so that a copy
// whose lock can be taken belongs to a run that ended without closing.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

#include "chart_save.h"

namespace wz {

// What a recovery copy holds, besides the chart.
struct RecoveryInfo {
  QString path;     // the chart's file, empty when the design had no name
  QString caption;  // the window's caption
  QDateTime changed;
};

// The .info's lines: "path=", "caption=" and "changed=" (ISO 8601), UTF-8.
QByteArray encodeRecoveryInfo(const RecoveryInfo& info);
// Unknown lines are skipped; nullopt when the time is missing or unreadable.
std::optional<RecoveryInfo> decodeRecoveryInfo(const QByteArray& bytes);

class RecoveryStore {
 public:
  // `dataFolder` is the writable data folder (trailing separator); `copy`
  // this run's copy name. The lock is taken here and held until the store
  // is dropped.
  RecoveryStore(const QString& dataFolder, const QString& copy);
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  QString folder() const { return m_folder; }
  QString chartPath() const;
  QString infoPath() const;
  // Whether this run has a copy of its own: a claimed one not yet answered
  // is not.
  bool hasCopy() const;

  // Writes the chart (head and engine block, synced, through a temporary
  // file): the previous copy stays whole until the new one is renamed over
  // it. Then its .info, replaced whole. A claimed copy not yet answered is
  // first given back; while it cannot be, nothing is written.
  SaveOutcome writeChart(const QByteArray& head,
                         const BlockWriter& appendBlock = appendEngineBlock);
  bool writeInfo(const RecoveryInfo& info);
  // Removes this run's copy and its .info; a claimed copy not yet answered
  // is given back instead.
  void remove();
  std::optional<RecoveryInfo> readInfo() const;

  // The recovery copies of runs no longer running (their lock can be
  // taken), oldest name first, as chart paths.
  QStringList orphans() const;
  // Removes what runs that ended without closing left beside no copy: their
  // lock files (a run with nothing unsaved keeps no copy) and .info files,
  // and any run's half-written temporary files. Only files of runs whose
  // lock is free and older than `minimumAge` go, so that a run just
  // starting, between creating its lock file and taking the lock, keeps it.
  void removeLeftovers(std::chrono::seconds minimumAge = std::chrono::minutes(1)) const;
  // Takes an orphan as this run's own copy (chart and .info moved to this
  // run's names, the .info naming the orphan's run until the question is
  // answered). False when it is gone (another copy claimed it first), its
  // run is still going, or this run has a copy already.
  bool claim(const QString& orphan);
  // The claimed copy's question has been answered with Yes or No: the copy
  // is this run's own, and its .info names the runs it came from no more.
  void answered();
  // Gives the claimed copy back the orphan's name, for the next start.
  // False when it could not be moved: it stays under this run's name, and
  // is neither written over nor removed (see writeChart and remove), each
  // of which tries once more, without waiting, to give it back.
  bool release(std::chrono::milliseconds wait = std::chrono::seconds(2));
  // Whether the copy of run `copy` still waits for its question: kept for a
  // later start, being asked by another running copy, or claimed by one
  // that ended before it was answered. That run's bookmarks stay until it
  // has been answered.
  bool isPending(const QString& copy) const;
  // Moves the claimed copy (and .info) to RECOVERY/damaged/ under the
  // orphan's file name; returns the chart's new path, or nullopt when it
  // could not be moved and is still this run's claimed copy.
  std::optional<QString> setAside();

 private:
  void removeLeftoversOf(const QString& run, const QStringList& oldFiles) const;

  QString m_folder;
  QString m_name;
  int m_lock = -1;
  // The orphan whose copy this run holds until its question is answered.
  QString m_claimed;
};

}  // namespace wz
