// At start-up: the recovery copy a run that ended without closing left.
#pragma once

#include "command_context.h"

namespace wz {

class RecoveryStore;

// Claims the copies of runs no longer running, one at a time. A copy that
// cannot be read is reported, moved to RECOVERY/damaged/ and never offered
// again. A readable one is offered: Yes opens it as a changed design under
// its old name (or unnamed) and becomes this run's copy; No deletes it;
// Cancel leaves it for the next start and asks no more. Returns whether a
// design was recovered.
bool offerRecovery(CommandContext& c, RecoveryStore& store);

// The texts of the question and of the report of a damaged copy.
QString recoveryQuestion(const QString& name, const QString& time);
QString damagedRecoveryReport(const QString& time, const QString& path);

}  // namespace wz
