// SIGTERM (a shutdown, `kill`) handled in the event loop rather than in the
// signal handler, where almost nothing may safely be done.
#pragma once

#include <QObject>
#include <functional>

namespace wz {

// From now on SIGTERM calls `handler` from the event loop of the thread
// this is called on, while `context` lives. Called once per process.
void onTerminationSignal(QObject* context, std::function<void()> handler);

}  // namespace wz
