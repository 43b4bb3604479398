// The print control: records a document (PrintDocument), shows one page of
// it at a zoom in a scroll area, prints it and writes it as a PDF. Page setup
// and printer setup are Qt's own dialogs, shown through the prompter seam.
//
// Pages are laid out for the chosen printer's own paper until one is picked
// in page setup. Each print job gets a printer of its own made from the
// remembered choices; with no printer to go to, the print dialog (which
// offers a PDF file) is shown first. With WZSTUDIO_PRINT_TO set to a file
// name, printing writes that PDF instead. A print or PDF that fails is
// reported with a message; the call returns false.
#pragma once

#include <QWidget>
#include <memory>

#include "print_document.h"
#include "printer_choice.h"

class QPrinter;
class QWheelEvent;
class QScrollArea;

namespace wz::print {

class PagePreview;

class PrintControl : public QWidget, public PrintDocument {
  Q_OBJECT
 public:
  // What action() does with its code.
  enum Action { PrintShownPage = 8, PrintAll = 11, PrinterSetup = 13, PageSetup = 14 };

  explicit PrintControl(QWidget* parent = nullptr);
  ~PrintControl() override;

  // Pages count from 1; out of range values are ignored.
  int currentPage() const { return m_page; }
  void setCurrentPage(int page);
  // 10 to 300 percent; values outside are brought into range.
  int zoom() const { return m_zoom; }
  void setZoom(int percent);
  // The next zoom step up (or down) from the current zoom.
  int zoomStep(bool in) const;
  // Kept for a caller that says whether pages stay for viewing.
  bool previewMode() const { return m_previewMode; }
  void setPreviewMode(bool on) { m_previewMode = on; }

  // Runs one of the actions above; false when it failed or was cancelled.
  bool action(int code);
  bool printPages(int first, int last);  // pages count from 1
  // Pages to a PDF file, reporting a failure.
  bool writePdf(const QString& path, int first, int last);
  bool pageSetupDialog();
  bool printerSetupDialog();

  // The choices every job is made from; the page follows the paper they give.
  const PrinterChoice& printerChoice() const { return m_choice; }
  void setPrinterChoice(PrinterChoice choice);
  // A new printer as the next job would get it.
  std::unique_ptr<QPrinter> jobPrinter() const;
  // Where printers' default papers are looked up (tests stand in for CUPS);
  // the page follows at once unless a paper was picked.
  void setPaperLookup(PaperLookup lookup);

 signals:
  void pageShown(int page);
  // A zoom the user chose on the preview itself (Ctrl + wheel).
  void zoomChosen(int percent);

 protected:
  void documentEnded() override;
  // The preview's wheel: Ctrl zooms; at a page's end it turns the page.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  // The document takes the paper in use: the one picked, else the printer's.
  void followPaper();
  bool wheel(const QWheelEvent& event);

  QScrollArea* m_scroll;
  PagePreview* m_preview;
  PrinterChoice m_choice;
  PaperLookup m_paperOf = systemPrinterPaper;
  int m_page = 0;
  int m_zoom = 100;
  bool m_previewMode = true;
};

}  // namespace wz::print
