#include "settings_failure_report.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/registry.h"
#include "prompter.h"

namespace wz {

// The message waits for the event loop: a write may come from the middle
// of a command, or from another thread. One failing as the program closes,
// after the event loop has ended, goes untold.
SettingsFailureReport::SettingsFailureReport() {
  platform::Registry::watchFailures([this](const std::filesystem::path& file) {
    if (m_told.exchange(true)) return;
    const QString path = QDir::toNativeSeparators(QString::fromStdString(file.string()));
    QMetaObject::invokeMethod(
        this,
        [path] {
          showMessage(QCoreApplication::translate(
                          "wz::Settings",
                          "The settings could not be saved to\n%1\nChanges to them will not be kept.")
                          .arg(path),
                      MsgIcon::Exclamation);
        },
        Qt::QueuedConnection);
  });
}

SettingsFailureReport::~SettingsFailureReport() { platform::Registry::watchFailures({}); }

}  // namespace wz
