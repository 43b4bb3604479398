/*
 * Hooks the main window to SIGTERM and to the desktop session's commit-data request, so both
 * endings of the run go through the window before it closes.
 */
#include "session_end.h"

#include <QApplication>
#include <QSessionManager>

#include "main_window.h"
#include "term_signal.h"

namespace wz {

void watchSessionEnd(Mainform& window) {
  onTerminationSignal(&window, [&window] { window.quitKeepingWork(); });
  QObject::connect(
      qApp, &QGuiApplication::commitDataRequest, &window,
      [&window](QSessionManager& manager) {
        const bool mayAsk = manager.allowsInteraction();
        if (!window.commitSessionData(mayAsk)) manager.cancel();
        // The session manager is released only when interaction was allowed, which is the only
        // case it was held for a question.
        if (mayAsk) manager.release();
      },
      Qt::DirectConnection);
}

}  // namespace wz
