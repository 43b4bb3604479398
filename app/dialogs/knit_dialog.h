// frmKnit: the knitter's tension, as stitches per 4 inches across and up.
// The caller shows it modally and, when m_Modalresult is 1, stretches the
// design by m_ratio (stitches up over stitches across).
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QLineEdit;
class QPushButton;

namespace wz {

// The stretch factor of a tension: stitches up over stitches across, a count
// of 0 or less counting as 1. Nothing when up is less than across, as the
// stretch only makes designs taller.
std::optional<float> knitRatio(int up, int across);

class KnitDialog : public QDialog {
  Q_OBJECT
 public:
  explicit KnitDialog(QWidget* parent = nullptr);

  static constexpr int16_t Converted = 1, NotConverted = 2;
  int16_t m_Modalresult = NotConverted;
  float m_ratio = 1;

  // OK: refuses, with a message, a tension with fewer stitches up than
  // across and stays open; otherwise sets the ratio and closes.
  void accept() override;

  QLineEdit* txtAcross;
  QLineEdit* txtUp;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

}  // namespace wz
