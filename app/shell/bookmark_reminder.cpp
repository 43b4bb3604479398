/*
 * Rations the bookmark question to once per ten minutes of a changed design.
 */
#include "bookmark_reminder.h"

namespace wz {

namespace {
constexpr qint64 ReminderSeconds = 10 * 60;
}

bool BookmarkReminder::due(bool on, bool designChanged) {
  if (!on || !designChanged) return false;
  const QDateTime now = m_now();
  // Without a valid last time, the first call is due.
  if (LastReminderTime.isValid() && LastReminderTime.secsTo(now) < ReminderSeconds) return false;
  LastReminderTime = now;
  return true;
}

}  // namespace wz
