// Starting a program that runs on its own, without waiting for it.
#pragma once

#include <QString>

namespace platform {

// Starts `program` (a path, no arguments) and returns at once; false when it
// could not be started. Cheaper than a fork of the whole caller, which
// matters while the program itself is still starting up: the child shares
// the caller's memory until it has loaded its own. A thread of ours collects
// its exit status, so it never lingers as a zombie.
bool startDetached(const QString& program);

}  // namespace platform
