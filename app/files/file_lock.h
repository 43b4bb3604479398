// Exclusive kernel locks on lock files: held while the descriptor stays
// open and released whenever the process ends, so a crash leaves nothing
// stale behind.
#pragma once

#include <QString>

namespace wz {

// The open lock file at `path` (created when missing) when no one else holds
// its lock, else -1. The caller closes it to let the lock go.
int takeFileLock(const QString& path);

}  // namespace wz
