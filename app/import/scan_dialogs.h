// The scanner's two small windows: the device chooser (`frmSelectSource`)
// and the options asked before each scan (`frmScanOptions`). Both are
// shown through the prompter seam by the scanner source; callers read
// their answers after an accepted run.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "platform/scanner.h"

class QComboBox;
class QListWidget;

namespace wz {

class ScanSourceDialog : public QDialog {
  Q_OBJECT
 public:
  // Lists `devices`, the one named `current` selected (else the first).
  ScanSourceDialog(const std::vector<platform::ScanDevice>& devices, const QString& current,
                   QWidget* parent = nullptr);
  // The chosen device's name; empty when the list is empty.
  QString chosen() const;

 private:
  QListWidget* m_list;
  QStringList m_names;
};

// The resolution the options show first, among `offered`: `stored` (the
// last scan's) when offered, else the device's own value `own` (its default
// as opened; 0 when it gives none), else 150 dpi or the offered value
// nearest it; 0 when nothing is offered.
int firstResolution(const std::vector<int>& offered, int stored, int own);

class ScanOptionsDialog : public QDialog {
  Q_OBJECT
 public:
  // Offers the device's modes and resolutions, showing `mode` and
  // `resolution` when the device offers them, else its own values (its
  // own resolution offered even where its range's steps miss it).
  ScanOptionsDialog(const platform::ScanHandle& device, const QString& mode, int resolution,
                    QWidget* parent = nullptr);
  QString mode() const;
  int resolution() const;  // 0 when the device has no resolution option

 private:
  QComboBox* m_mode;
  QComboBox* m_resolution;
};

}  // namespace wz
