/*
 * Builds the scanner's source chooser and options dialogs, and picks the resolution the options
 * show first. The source dialog keeps each device's name in m_names in the same order as the list
 * rows, so the current row maps back to a name. The options dialog stores each resolution as its
 * combo item's data, so resolution() reads a number instead of parsing the text. Both dialogs take
 * their buttons from one helper that wires Accept to accept() and Cancel to reject().
 */
#include "scan_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

namespace wz {

namespace {

// The accept button is made the default, so Enter accepts; the box is a child of the dialog, which
// owns it.
QDialogButtonBox* buttons(QDialog& dialog, const QString& okText, const QString& okName) {
  auto* box = new QDialogButtonBox(&dialog);
  QPushButton* ok = box->addButton(okText, QDialogButtonBox::AcceptRole);
  QPushButton* cancel = box->addButton(QDialog::tr("Cancel"), QDialogButtonBox::RejectRole);
  ok->setObjectName(okName);
  ok->setDefault(true);
  cancel->setObjectName("btnCancel");
  QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return box;
}

// Only the shown text; for vendor "A", model "B" and name "n" it gives "A B (n)", and the bare
// name is kept apart for chosen().
QString describe(const platform::ScanDevice& d) {
  return QStringLiteral("%1 %2 (%3)")
      .arg(QString::fromStdString(d.vendor), QString::fromStdString(d.model),
           QString::fromStdString(d.name));
}

}  // namespace

// Stored and own values count only when positive and in the list. Offered {75, 150, 300} with
// nothing stored gives 150.
int firstResolution(const std::vector<int>& offered, int stored, int own) {
  if (offered.empty()) return 0;
  const auto isOffered = [&](int dpi) {
    return dpi > 0 && std::find(offered.begin(), offered.end(), dpi) != offered.end();
  };
  if (isOffered(stored)) return stored;
  if (isOffered(own)) return own;
  // A picture to chart from: enough detail without a long scan, where the
  // lowest a device takes (1 dpi) would give a few pixels.
  constexpr int Plain = 150;
  // Of equal distances the first wins, so offered {100, 200} gives 100.
  return *std::min_element(offered.begin(), offered.end(),
                           [](int a, int b) { return std::abs(a - Plain) < std::abs(b - Plain); });
}

ScanSourceDialog::ScanSourceDialog(const std::vector<platform::ScanDevice>& devices,
                                   const QString& current, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this)) {
  setObjectName("frmSelectSource");
  setWindowTitle(tr("Select Source"));
  m_list->setObjectName("lstSources");
  for (const platform::ScanDevice& d : devices) {
    m_names << QString::fromStdString(d.name);
    m_list->addItem(describe(d));
  }
  // indexOf gives -1 for a name not listed, which max turns into row 0.
  m_list->setCurrentRow(std::max<qsizetype>(0, m_names.indexOf(current)));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Sources:"), this));
  layout->addWidget(m_list);
  layout->addWidget(buttons(*this, tr("Select"), "btnSelect"));
  connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

QString ScanSourceDialog::chosen() const {
  // With no rows the current row is -1, so the bounds check returns an empty name.
  const int row = m_list->currentRow();
  return row >= 0 && row < m_names.size() ? m_names[row] : QString();
}

ScanOptionsDialog::ScanOptionsDialog(const platform::ScanHandle& device, const QString& mode,
                                     int resolution, QWidget* parent)
    : QDialog(parent), m_mode(new QComboBox(this)), m_resolution(new QComboBox(this)) {
  setObjectName("frmScanOptions");
  setWindowTitle(tr("Scan"));
  m_mode->setObjectName("cmbMode");
  m_resolution->setObjectName("cmbResolution");
  for (const std::string& m : device.choices("mode")) m_mode->addItem(QString::fromStdString(m));
  std::vector<int> offered = device.numberChoices("resolution");
  const int own = device.number("resolution");
  // The device's own resolution is inserted at its sorted place when the offered steps miss it:
  // {100, 200, 400} with own 150 becomes {100, 150, 200, 400}.
  if (!offered.empty() && own > 0 &&
      std::find(offered.begin(), offered.end(), own) == offered.end())
    offered.insert(std::upper_bound(offered.begin(), offered.end(), own), own);
  for (int r : offered) m_resolution->addItem(QString::number(r), r);
  // A stored mode the device lacks gives way to the device's current mode; if that is not listed
  // either, index 0 is shown.
  const QString shownMode =
      m_mode->findText(mode) >= 0 ? mode : QString::fromStdString(device.text("mode"));
  m_mode->setCurrentIndex(std::max(0, m_mode->findText(shownMode)));
  // With nothing offered, firstResolution gives 0, findData finds nothing and the empty combo
  // makes resolution() 0.
  m_resolution->setCurrentIndex(
      std::max(0, m_resolution->findData(firstResolution(offered, resolution, own))));
  auto* form = new QFormLayout(this);
  form->addRow(tr("Mode:"), m_mode);
  form->addRow(tr("Resolution (dpi):"), m_resolution);
  form->addRow(buttons(*this, tr("Scan"), "btnScan"));
}

QString ScanOptionsDialog::mode() const { return m_mode->currentText(); }

int ScanOptionsDialog::resolution() const { return m_resolution->currentData().toInt(); }

}  // namespace wz
