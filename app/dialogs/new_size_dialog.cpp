#include "new_size_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "numeric_keys.h"
#include "settings_names.h"

namespace wz {

namespace {

constexpr float MinHpi = 4, MaxHpi = 80;

QLineEdit* numberField(int maxLength, bool allowPoint) {
  auto* field = new QLineEdit;
  field->setMaxLength(maxLength);
  field->setFixedWidth(56);
  acceptOnlyNumbers(field, allowPoint);
  return field;
}

}  // namespace

int16_t clampStitches(double value) {
  if (std::isnan(value)) value = 10;
  return static_cast<int16_t>(std::nearbyint(std::clamp(value, 10.0, 999.0)));
}

NewSizeDialog::NewSizeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmNewSize");
  setWindowTitle(tr("Weftanza Studio  - New design size:"));
  // No close box. X11 window managers read a window's list of functions
  // only when it names one, and without it offer them all, close
  // included: maximise is named, and the fixed size below takes it away.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint);
  txtStitchX = numberField(3, false);
  txtStitchY = numberField(3, false);
  txtInchX = numberField(4, true);
  txtInchY = numberField(4, true);
  txtHPI = numberField(3, false);

  auto* frame = new QGroupBox(tr("Make a design giving a finished piece which measures : "));
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(tr("Stitches:")), 0, 0);
  grid->addWidget(txtStitchX, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("x")), 0, 2);
  grid->addWidget(txtStitchY, 0, 3);
  grid->addWidget(new QLabel(tr("Inches:")), 1, 0);
  grid->addWidget(txtInchX, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("x")), 1, 2);
  grid->addWidget(txtInchY, 1, 3);
  grid->addWidget(new QLabel(tr("at")), 2, 0);
  grid->addWidget(txtHPI, 2, 1);
  grid->addWidget(new QLabel(tr("holes-per-inch")), 2, 2, 1, 2);

  auto* ok = new QPushButton(tr("OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(ok, 0, Qt::AlignRight);

  connect(txtStitchX, &QLineEdit::editingFinished, this, &NewSizeDialog::leaveStitchX);
  connect(txtStitchY, &QLineEdit::editingFinished, this, &NewSizeDialog::leaveStitchY);
  connect(txtInchX, &QLineEdit::editingFinished, this, &NewSizeDialog::leaveInchX);
  connect(txtInchY, &QLineEdit::editingFinished, this, &NewSizeDialog::leaveInchY);
  connect(txtHPI, &QLineEdit::editingFinished, this, &NewSizeDialog::leaveHpi);
  loadDefaults();
  layout->setSizeConstraint(QLayout::SetFixedSize);
  txtStitchX->setAccessibleName(tr("Stitches across"));
  txtStitchY->setAccessibleName(tr("Stitches down"));
  txtInchX->setAccessibleName(tr("Inches across"));
  txtInchY->setAccessibleName(tr("Inches down"));
  txtHPI->setAccessibleName(tr("holes-per-inch"));
}

void NewSizeDialog::loadDefaults() {
  m_hpi = static_cast<float>(settings::number(settings::DefHolesPerInch));
  txtHPI->setText(QString::number(hpi()));
  // A damaged setting still gives a size a design can have.
  setStitchesX(clampStitches(settings::number(settings::DefStitchesX)));
  setStitchesY(clampStitches(settings::number(settings::DefStitchesY)));
}

float NewSizeDialog::hpi() {
  m_hpi = std::clamp(m_hpi, MinHpi, MaxHpi);
  return m_hpi;
}

QString NewSizeDialog::inchText(int16_t stitches) {
  return QString::number(stitches / hpi(), 'f', 1);
}

void NewSizeDialog::showSize(int16_t stitches, QLineEdit* stitchField, QLineEdit* inchField) {
  stitchField->setText(QString::number(stitches));
  inchField->setText(inchText(stitches));
}

void NewSizeDialog::setStitchesX(int16_t n) {
  m_stitchesX = n;
  showSize(n, txtStitchX, txtInchX);
}

void NewSizeDialog::setStitchesY(int16_t n) {
  m_stitchesY = n;
  showSize(n, txtStitchY, txtInchY);
}

void NewSizeDialog::leaveStitchX() {
  setStitchesX(clampStitches(settings::decimalValue(txtStitchX->text())));
}
void NewSizeDialog::leaveStitchY() {
  setStitchesY(clampStitches(settings::decimalValue(txtStitchY->text())));
}

int16_t NewSizeDialog::fromInches(QLineEdit* inchField) {
  return clampStitches(settings::decimalValue(inchField->text()) * hpi());
}

// The inch text is rounded to a tenth, so reading back an untouched field
// would change the count (100 stitches at 14 show 7.1, which gives 99).
void NewSizeDialog::leaveInchX() {
  if (txtInchX->text() != inchText(m_stitchesX)) setStitchesX(fromInches(txtInchX));
}
void NewSizeDialog::leaveInchY() {
  if (txtInchY->text() != inchText(m_stitchesY)) setStitchesY(fromInches(txtInchY));
}

// The inch sizes stay and the stitch counts follow, scaled from the counts
// themselves rather than from the rounded inch texts.
void NewSizeDialog::leaveHpi() {
  const float old = hpi();
  m_hpi = static_cast<float>(
      std::clamp(settings::decimalValue(txtHPI->text()), double(MinHpi), double(MaxHpi)));
  if (m_hpi == old) return;
  setStitchesX(clampStitches(double(m_stitchesX) / old * m_hpi));
  setStitchesY(clampStitches(double(m_stitchesY) / old * m_hpi));
}

void NewSizeDialog::storeDefaults() {
  settings::write(settings::DefHolesPerInch, QString::number(hpi()));
  settings::write(settings::DefStitchesX, QString::number(m_stitchesX));
  settings::write(settings::DefStitchesY, QString::number(m_stitchesY));
}

// A close from the window menu hides the dialog like OK; only the caller
// really closes it.
void NewSizeDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  accept();
}

void NewSizeDialog::reject() { accept(); }

// At start-up the main window is not shown yet, and centring over it would
// put the dialog at the screen's corner: centre it on the screen instead.
void NewSizeDialog::showEvent(QShowEvent* event) {
  const QWidget* owner = parentWidget();
  if ((!owner || !owner->isVisible()) && screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}

}  // namespace wz
