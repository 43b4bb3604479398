// frmSymbol: one palette entry's chart symbol, chosen from a grid of the
// symbol font, its alternative colour, strands, number, name and comment.
// The caller sets the properties, shows it modally and, when it was
// accepted, reads them back; the thread's own colour is not edited here.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace wz {

class EntryEditor : public QDialog {
  Q_OBJECT
 public:
  // The grid shows codes 33 to 137, 15 across and 7 down.
  static constexpr int FirstCode = 33, Columns = 15, Rows = 7;

  explicit EntryEditor(QWidget* parent = nullptr);

  int16_t Symbol() const { return m_symbol; }
  // Also clears every Used_Symbol mark.
  void setSymbol(int16_t code);
  // Codes outside 0..255 (as a damaged file may give) are never marked.
  bool Used_Symbol(int code) const;
  void setUsed_Symbol(int code, bool used);
  // Whether the grid's font draws `code`; a code it cannot draw cannot be chosen.
  bool hasGlyph(int code) const;

  int32_t Color() const { return m_color; }
  void setColor(int32_t colour);
  int32_t RealColor = 0;
  // Read after OK: the strands entry chosen.
  int16_t Strands() const { return m_strands; }
  void setStrands(int16_t n);

  QString ThreadName() const;
  QString ThreadNumber() const;
  QString Comment() const;
  void setThreadName(const QString& text);
  void setThreadNumber(const QString& text);
  void setComment(const QString& text);

  void accept() override;

  QListWidget* SymbolGrid;
  QLineEdit* txtNumber;
  QLineEdit* txtName;
  QLineEdit* txtComment;
  QLabel* Picture1;
  QPushButton* btnColor;
  QPushButton* btnreset;
  QComboBox* cmbStrands;

 private:
  void setUpGridFont();
  void fillGrid();
  void drawGrid();
  void chooseRow(int row);
  void chooseColour();
  QWidget* textFields();
  QWidget* colourRow();

  int16_t m_symbol = 0;
  std::array<bool, 256> m_used{};
  int32_t m_color = 0;
  int16_t m_strands = 2;
};

}  // namespace wz
