// The reminder to record a bookmark: when it is on and the design has
// changed, the first move over the ruler ten minutes or more after the last
// reminder (or the start of the design) asks whether to record one.
#pragma once

#include <QDateTime>
#include <functional>

namespace wz {

class BookmarkReminder {
 public:
  using Clock = std::function<QDateTime()>;
  explicit BookmarkReminder(Clock now = &QDateTime::currentDateTime) : m_now(std::move(now)) {}

  void setClock(Clock now) { m_now = std::move(now); }
  // Starts the ten minutes again (a new design, a reminder just shown).
  void restart() { LastReminderTime = m_now(); }
  // Whether to ask now; when it says so, the ten minutes start again.
  bool due(bool on, bool designChanged);

  QDateTime LastReminderTime;

 private:
  Clock m_now;
};

}  // namespace wz
