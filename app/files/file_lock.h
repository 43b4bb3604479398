// Exclusive kernel locks on lock files: held while the descriptor stays
// open and released whenever the process ends, so a crash leaves nothing
// stale behind.
#pragma once

#include <QString>
#include <chrono>

namespace wz {

// The open lock file at `path` (created when missing) when no one else holds
// its lock, else -1. The caller closes it to let the lock go. A lock won on a
// file another process removed meanwhile is no lock: the file at `path` is
// opened again.
int takeFileLock(const QString& path);
// The same, trying again for up to `wait` while another holds it; -1 at
// once when the lock file cannot be made.
int waitForFileLock(const QString& path, std::chrono::milliseconds wait);

}  // namespace wz
