// Tells the user, once a run, that the settings store could not be written:
// settings are written from everywhere, the engine among them, and a
// message at each would bury the user in boxes.
#pragma once

#include <QObject>
#include <atomic>

namespace wz {

class SettingsFailureReport : public QObject {
  Q_OBJECT
 public:
  // Watches the store's writes for as long as it lives.
  SettingsFailureReport();
  ~SettingsFailureReport() override;
  SettingsFailureReport(const SettingsFailureReport&) = delete;
  SettingsFailureReport& operator=(const SettingsFailureReport&) = delete;

 private:
  std::atomic<bool> m_told{false};
};

}  // namespace wz
