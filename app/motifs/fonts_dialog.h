// frmFonts, "Create a Text Motif": the text, its font, size and style, and
// the thread to stitch it in. The caller sets Color, shows it modally and
// reads Result and the x... properties.
//
// Choosing a thread makes it the current one at once, as the palette panel
// does; Cancel puts the current thread back. Without a thread in the palette
// OK does what Cancel does.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace wz::motifs {

class TTFontList;

struct ThreadChoice {
  QString number, name;
  int32_t colour = 0;
};

class FontsDialog : public QDialog {
  Q_OBJECT
 public:
  // `threads` are palette entries 1..MaxPal; `currentColour` is the
  // program's current thread, changed while the user picks threads.
  FontsDialog(std::vector<ThreadChoice> threads, int16_t& currentColour, int32_t color,
              QWidget* parent = nullptr);

  int Result = 2;  // 1 OK, 2 cancelled
  int32_t Color = 0;
  QString xText, xFontName;
  int xFontsize = 14;
  bool xFontBold = false, xFontItalic = false, xFontUnderline = false;

  QLineEdit* txtText;
  QLabel* lblSample;
  TTFontList* lstNames;
  QListWidget* lstSizes;
  QCheckBox *chkBold, *chkItalic, *chkUnderline;
  QComboBox* ColorCombo1;
  QPushButton *Command1, *Command2;

  void accept() override;
  void reject() override;

 private:
  QWidget* textFrame();
  QWidget* previewFrame();
  QWidget* styleFrame();
  void fillColours();
  void preselect();
  int preferredFontEntry() const;
  void updateSample();
  void chooseColour(int entry);
  int sampleSize() const;

  std::vector<ThreadChoice> m_threads;
  int16_t& m_currentColour;
  int16_t m_colourBefore;
};

}  // namespace wz::motifs
