// frmNewSize: the size of a new design, in stitches or in inches at a cloth
// count. The caller reads StitchesX, StitchesY and hpi after exec(), then
// calls storeDefaults() (the dialog's unload), which keeps them for next time.
#pragma once

#include <QDialog>

class QLineEdit;

namespace wz {

class NewSizeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit NewSizeDialog(QWidget* parent = nullptr);

  int16_t StitchesX() const { return m_stitchesX; }
  int16_t StitchesY() const { return m_stitchesY; }
  void setStitchesX(int16_t n);
  void setStitchesY(int16_t n);
  // Reading clamps the stored count into 4..80.
  float hpi();

  void storeDefaults();

  // Leaving a field (also run when its editing finishes).
  void leaveStitchX();
  void leaveStitchY();
  void leaveInchX();
  void leaveInchY();
  void leaveHpi();

  QLineEdit* txtStitchX;
  QLineEdit* txtStitchY;
  QLineEdit* txtInchX;
  QLineEdit* txtInchY;
  QLineEdit* txtHPI;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void showEvent(QShowEvent* event) override;

 private:
  void loadDefaults();
  void showSize(int16_t stitches, QLineEdit* stitchField, QLineEdit* inchField);
  int16_t fromInches(QLineEdit* inchField);
  QString inchText(int16_t stitches);

  int16_t m_stitchesX = 200, m_stitchesY = 200;
  float m_hpi = 14;
};

// Whole stitches from any count: clamped into 10..999, halves to even.
int16_t clampStitches(double value);

}  // namespace wz
