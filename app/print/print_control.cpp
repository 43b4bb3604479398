/*
 * Hosts a PagePreview in a scroll area and is itself the PrintDocument the preview shows; page,
 * zoom and wheel input all end in refresh(), which passes the page and zoom to the preview.
 * Printing goes through printPages, which checks the range and then either writes the PDF named by
 * WZSTUDIO_PRINT_TO or prints on a new printer made from m_choice by jobPrinter. The two setup
 * dialogs edit such a printer, copy what was chosen back into m_choice, and followPaper then lays
 * the page out for the paper now in use and repaints.
 */
#include "print_control.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "page_output.h"
#include "page_preview.h"
#include "prompter.h"

namespace wz::print {

namespace {
// The preview's zoom steps, as the studio's zoom list offers them.
constexpr int ZoomSteps[] = {10, 25, 33, 50, 75, 100, 150, 200, 300};
}  // namespace

// The preview is given this object as its document and no parent; setWidget below makes the scroll
// area its parent.
PrintControl::PrintControl(QWidget* parent)
    : QWidget(parent), m_scroll(new QScrollArea(this)), m_preview(new PagePreview(*this)) {
  m_scroll->setObjectName(QStringLiteral("scrPage"));
  m_scroll->setAlignment(Qt::AlignCenter);
  m_scroll->setBackgroundRole(QPalette::Dark);
  m_scroll->setWidget(m_preview);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_scroll);
  // Wheel events reach the viewport, not the preview, so the filter sits there to take Ctrl-zoom
  // and page turns before the scroll area scrolls.
  m_scroll->viewport()->installEventFilter(this);
  // m_page is still 0 here, so the preview starts as bare paper of the printer's size.
  followPaper();
}

PrintControl::~PrintControl() = default;

void PrintControl::setCurrentPage(int page) {
  // Refusing the page already shown keeps pageShown from firing without a change; with no pages
  // every value is refused.
  if (page < 1 || page > pageCount() || page == m_page) return;
  m_page = page;
  refresh();
  emit pageShown(m_page);
}

void PrintControl::setZoom(int percent) {
  m_zoom = std::clamp(percent, 10, 300);
  refresh();
}

int PrintControl::zoomStep(bool in) const {
  if (in) {
    // upper_bound finds the first step above the zoom: from 100 or 120 it gives 150, and at 300 it
    // stays 300.
    const auto next = std::upper_bound(std::begin(ZoomSteps), std::end(ZoomSteps), m_zoom);
    return next != std::end(ZoomSteps) ? *next : ZoomSteps[std::size(ZoomSteps) - 1];
  }
  // lower_bound finds the first step not below the zoom, so the one before it is the next lower:
  // from 100 it gives 75, from 120 it gives 100, and at 10 it stays 10.
  const auto below = std::lower_bound(std::begin(ZoomSteps), std::end(ZoomSteps), m_zoom);
  return below != std::begin(ZoomSteps) ? *(below - 1) : ZoomSteps[0];
}

bool PrintControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel)
    return wheel(static_cast<const QWheelEvent&>(*event));
  return QWidget::eventFilter(watched, event);
}

// True when the wheel was taken here; otherwise the view scrolls as usual.
bool PrintControl::wheel(const QWheelEvent& event) {
  const int turn = event.angleDelta().y();
  // A wheel that only turns sideways has no vertical turn and is left to the scroll area.
  if (turn == 0) return false;
  if (event.modifiers() & Qt::ControlModifier) {
    setZoom(zoomStep(turn > 0));
    emit zoomChosen(m_zoom);
    return true;
  }
  QScrollBar* bar = m_scroll->verticalScrollBar();
  const bool down = turn < 0;
  // Rolling down at the bottom turns to the next page with the bar at its top, and rolling up at
  // the top goes back with the bar at its bottom, so reading runs on across pages.
  if (down && bar->value() >= bar->maximum() && m_page < pageCount()) {
    setCurrentPage(m_page + 1);
    bar->setValue(bar->minimum());
    return true;
  }
  if (!down && bar->value() <= bar->minimum() && m_page > 1) {
    setCurrentPage(m_page - 1);
    bar->setValue(bar->maximum());
    return true;
  }
  return false;
}

void PrintControl::documentEnded() {
  // A finished document opens on its first page, or on 0 when it recorded none.
  m_page = pageCount() > 0 ? 1 : 0;
  refresh();
  emit pageShown(m_page);
}

// While a document is still open its pages are not finished, so only bare paper is shown.
void PrintControl::refresh() { m_preview->showPage(isOpen() ? 0 : m_page, m_zoom); }

void PrintControl::followPaper() {
  // Output to a file has no printer, so the paper lookup is asked with an empty name.
  const QString printer = m_choice.outputFile.isEmpty() ? m_choice.printerName : QString();
  setPageLayout(m_choice.paper ? *m_choice.paper : printerPaper(m_paperOf(printer)));
  refresh();
}

void PrintControl::setPrinterChoice(PrinterChoice choice) {
  m_choice = std::move(choice);
  followPaper();
}

void PrintControl::setPaperLookup(PaperLookup lookup) {
  m_paperOf = std::move(lookup);
  followPaper();
}

std::unique_ptr<QPrinter> PrintControl::jobPrinter() const {
  return makePrinter(m_choice, pageLayout(), docName());
}

bool PrintControl::action(int code) {
  switch (code) {
    case PrintShownPage:
      return printPages(m_page, m_page);
    case PrintAll:
      return printPages(1, pageCount());
    case PrinterSetup:
      return printerSetupDialog();
    case PageSetup:
      return pageSetupDialog();
    default:
      return false;
  }
}

bool PrintControl::printPages(int first, int last) {
  // Refused while recording, with no pages, or for a range out of bounds or reversed: pages 3 to 2
  // fail here.
  if (isOpen() || pageCount() == 0 || first < 1 || last > pageCount() || first > last) {
    showMessage(tr("There is nothing to print."), MsgIcon::Exclamation);
    return false;
  }
  const QString pdf = qEnvironmentVariable("WZSTUDIO_PRINT_TO");
  if (!pdf.isEmpty()) return writePdf(pdf, first, last);
  // Nowhere to print: the print dialog offers a PDF file, printer or none.
  if (!hasDestination(m_choice) && !printerSetupDialog()) return false;
  const std::unique_ptr<QPrinter> p = jobPrinter();
  // print::printPages counts pages from 0, hence the shift by one.
  if (print::printPages(*this, *p, first - 1, last - 1)) return true;
  const QString where = m_choice.outputFile.isEmpty() ? p->printerName() : m_choice.outputFile;
  showMessage(where.isEmpty() ? tr("The document could not be printed: no printer is ready.")
                              : tr("The document could not be printed on %1.").arg(where),
              MsgIcon::Critical);
  return false;
}

bool PrintControl::writePdf(const QString& path, int first, int last) {
  if (print::writePdf(*this, path, first - 1, last - 1)) return true;
  showMessage(tr("The PDF file could not be written:\n%1").arg(QFileInfo(path).absoluteFilePath()),
              MsgIcon::Critical);
  return false;
}

bool PrintControl::pageSetupDialog() {
  const std::unique_ptr<QPrinter> p = jobPrinter();
  QPageSetupDialog dialog(p.get(), this);
  dialog.setObjectName(QStringLiteral("dlgPageSetup"));
  if (prompter().showModal(dialog) != QDialog::Accepted) return false;
  // The dialog edited the job printer, so its layout becomes the picked paper, which followPaper
  // then prefers to the printer's own.
  m_choice.paper = p->pageLayout();
  followPaper();
  return true;
}

bool PrintControl::printerSetupDialog() {
  const std::unique_ptr<QPrinter> p = jobPrinter();
  QPrintDialog dialog(p.get(), this);
  dialog.setObjectName(QStringLiteral("dlgPrintSetup"));
  if (prompter().showModal(dialog) != QDialog::Accepted) return false;
  // The choices made on the dialog's printer are taken into m_choice before the page follows its
  // paper.
  takeDialogChoice(m_choice, *p, pageLayout());
  followPaper();
  return true;
}

}  // namespace wz::print
