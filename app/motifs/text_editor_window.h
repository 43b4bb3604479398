// TMainForm, the "Text Editor": a small rich-text window whose typed text the
// engine's GetRich stitches into the design. The program installs it as the
// platform's text editor service; the picture goes straight back to the
// engine (never through the user's clipboard), drawn without caret,
// selection highlight or smoothed glyph edges.
#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>

class QAction;
class QTextEdit;
class QToolButton;
class QPushButton;
class QWidget;

namespace wz::motifs {

// The text area for a requested size on a screen: the width held to 90 % of
// the screen's and the height to 80 %.
QSize editorAreaSize(QSize requested, QSize screen);

class TextEditorWindow : public QDialog {
  Q_OBJECT
 public:
  // `requested`: the text area in pixels, one pixel a design cell.
  explicit TextEditorWindow(QSize requested, QWidget* parent = nullptr);

  // The text area as drawn for stitching; valid after OK.
  bool OK = false;
  QImage picture() const;

  QTextEdit* Editor;
  QWidget *Panel4, *Panel2;
  QToolButton *btnFont, *BoldButton, *ItalicButton, *UnderlineButton;
  QToolButton *LeftAlign, *CenterAlign, *RightAlign;
  QPushButton *btnOK, *btnCancel;
  QAction *actUndo, *actClear, *actCut, *actCopy, *actPaste;

  void accept() override;

 private:
  QWidget* topBar();
  QWidget* bottomBar();
  void addEditMenu();
  void connectBar();
  void chooseFont();
  void setStyle(QToolButton* button);
  void setAlignment(Qt::Alignment a);
  void showSelection();
  void updatePaste();

  QSize m_area;
  bool m_syncing = false;
};

// Makes TextEditorWindow the platform's text editor service.
void installTextEditorService();

}  // namespace wz::motifs
