// frmPrintStation: the print studio. The print control fills the left side
// and shows the page map until a preview is built; the options stand on the
// right; the status strip holds the zoom list and the two button groups.
// Choices are read from the settings when it opens and written when it
// closes; the footer fields start from the design's footers and are read
// back by the caller with footers().
#pragma once

#include <QDialog>
#include <array>

#include "studio_design.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace wz {
class VantleBar;
}

namespace wz::print {

class PrintControl;

// The window's caption, at rest and while a document is built; the message
// for an empty area.
QString studioCaption();
QString studioBusyCaption();
QString nothingToPrint();
// Where the preview stands, shown while a document is built.
QString pageOfPages(int page, int pages);
// What a footer field holds at most: as much as a chart keeps.
constexpr int FooterFieldLength = 50;

class PrintStudio : public QDialog {
  Q_OBJECT
 public:
  explicit PrintStudio(StudioDesign design, QWidget* parent = nullptr);
  ~PrintStudio() override;

  PrintControl& control() { return *vp; }
  StudioSettings settings() const;
  PageText footers() const;
  // Builds the document, its chart pages drawn as they are first shown or
  // printed (the busy display while it runs); false, with the page map
  // left, when there is nothing to print.
  bool buildDocument();

  void done(int result) override;

 private:
  QWidget* optionsPanel();
  QWidget* statusStrip();
  QPushButton* button(const char* name, const QString& caption);
  void connectControls();
  void showSettings(const StudioSettings& s);
  void drawPageMap(bool welcome = false);
  void showDocumentButtons(bool document);
  void showStylePicture();
  void showPageNumber(int page);
  void setZoomPosition(int position);
  void preview();
  void printNow();
  void setBusy(bool busy);

  StudioDesign m_design;
  PrintControl* vp;
  QComboBox* cmbStyle;
  QLabel* imgStyle;
  QComboBox* cmbSize;
  std::array<QCheckBox*, 11> m_checks{};
  std::array<QLineEdit*, 3> txtFooter{};
  QComboBox* cmbprevzoom;
  QWidget* picPrintOpts;
  QWidget* picPrevbuttons;
  QLabel* lblPage;
  QPushButton* btnClose;
  VantleBar* ProgressBar1;
  QTimer* m_busyTimer;
  bool m_loading = true;
  bool m_written = false;
};

}  // namespace wz::print
