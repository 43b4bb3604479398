// The print control: records a document (PrintDocument), shows one page of
// it at a zoom in a scroll area, prints it and writes it as a PDF. Page setup
// and printer setup are Qt's own dialogs, shown through the prompter seam.
//
// With WZSTUDIO_PRINT_TO set to a file name, printing writes that PDF
// instead of going to the printer. A print or PDF that fails is reported with
// a message; the call returns false.
#pragma once

#include <QWidget>
#include <memory>

#include "print_document.h"

class QPrinter;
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

  // The printer, made when first needed and given the document's page.
  QPrinter& printer();

 signals:
  void pageShown(int page);

 protected:
  void documentEnded() override;

 private:
  void refresh();

  QScrollArea* m_scroll;
  PagePreview* m_preview;
  std::unique_ptr<QPrinter> m_printer;
  int m_page = 0;
  int m_zoom = 100;
  bool m_previewMode = true;
};

}  // namespace wz::print
