/*
 * Builds and runs the print studio dialog: an options panel on the right, a status strip below
 * with the zoom list and two button groups, and a progress bar under that. The constructor builds
 * the widgets, loads the stored settings and the design's footers, and then connects the signals.
 * Only after that is m_loading cleared, so every later change of an option reaches drawPageMap,
 * which discards any built document and redraws the page map. Preview and Print build the real
 * document through buildDocument under a busy display and swap which button group is visible. The
 * settings are written back the first time the dialog is done.
 */
#include "print_studio.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "accessible_names.h"
#include "latin1_fields.h"
#include "page_map.h"
#include "print_control.h"
#include "prompter.h"
#include "vantle_bar.h"

namespace wz::print {

namespace {

// Zoom percentages by combo position: OpeningZoom 4 picks 75 and MapZoom 3 picks 50.
const QStringList ZoomList = {"10", "25", "33", "50", "75", "100", "150", "200", "300"};
constexpr int OpeningZoom = 4, MapZoom = 3;
constexpr int BusyBlinkMs = 750;
// 3975 twips at the screen's 96 dots per inch.
constexpr int OptionsPanelWidth = 3975 * 96 / 1440;

// The object name is the key that the screen-reader naming at the end of the constructor matches
// on.
QComboBox* list(const char* name, const QStringList& entries) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(entries);
  return box;
}

// The inner widget takes the stretch; the optional widget beside it keeps its own size.
QGroupBox* framed(const QString& title, QWidget* inside, QWidget* beside = nullptr) {
  auto* frame = new QGroupBox(title);
  auto* row = new QHBoxLayout(frame);
  row->addWidget(inside, 1);
  if (beside) row->addWidget(beside);
  return frame;
}

}  // namespace

PrintStudio::PrintStudio(StudioDesign design, QWidget* parent)
    : QDialog(parent),
      m_design(std::move(design)),
      vp(new PrintControl),
      ProgressBar1(new VantleBar),
      m_busyTimer(new QTimer(this)) {
  setObjectName(QStringLiteral("frmPrintStation"));
  setWindowTitle(studioCaption());
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  vp->setObjectName(QStringLiteral("vp"));
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setFixedHeight(12);
  ProgressBar1->hide();
  m_busyTimer->setInterval(BusyBlinkMs);
  // While busy, each 750 ms tick swaps the caption between its resting and busy forms, so the
  // title blinks.
  connect(m_busyTimer, &QTimer::timeout, this, [this] {
    setWindowTitle(windowTitle() == studioCaption() ? studioBusyCaption() : studioCaption());
  });

  auto* top = new QHBoxLayout;
  top->addWidget(vp, 1);
  top->addWidget(optionsPanel());
  auto* column = new QVBoxLayout(this);
  column->addLayout(top, 1);
  column->addWidget(statusStrip());
  column->addWidget(ProgressBar1);

  vp->setDocName(printDocumentName(m_design.documentName));
  setZoomPosition(OpeningZoom);
  showSettings(readStudioSettings());
  // No signal is connected yet, so filling the fields here triggers no redraw of the page map.
  for (int i = 0; i < 3; ++i)
    txtFooter[i]->setText(i == 0   ? m_design.footers.left
                          : i == 1 ? m_design.footers.centre
                                   : m_design.footers.right);
  vp->setFooter(pageFooter(footers(), settings().optFooter));
  // Style 4 draws a frame round the printable area; 0 draws none.
  vp->setPageBorder(settings().optPageBorder ? 4 : 0);
  connectControls();
  // Cleared only now, so drawPageMap ignores every call made during setup; the first map is then
  // drawn with the welcome flag.
  m_loading = false;
  drawPageMap(true);
  // The keys are the object names given to the widgets above.
  nameForScreenReaders(*this, {{"cmbStyle", tr("Style")},
                               {"cmbSize", tr("Squares / in")},
                               {"txtFooter(0)", tr("Left footer")},
                               {"txtFooter(1)", tr("Middle footer")},
                               {"txtFooter(2)", tr("Right footer")},
                               {"cmbprevzoom", tr("Zoom")}});
}

PrintStudio::~PrintStudio() = default;

QPushButton* PrintStudio::button(const char* name, const QString& caption) {
  auto* b = new QPushButton(caption);
  b->setObjectName(QString::fromLatin1(name));
  // With auto-default off, a focused button does not become the dialog's default, so pressing
  // Enter in a footer field does not click it.
  b->setAutoDefault(false);
  return b;
}

QWidget* PrintStudio::optionsPanel() {
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("picOptions"));
  panel->setFixedWidth(OptionsPanelWidth);
  auto* column = new QVBoxLayout(panel);
  cmbStyle = list("cmbStyle", styleNames());
  imgStyle = new QLabel;
  imgStyle->setObjectName(QStringLiteral("imgStyle"));
  imgStyle->setFixedSize(24, 24);
  column->addWidget(framed(tr("Style"), cmbStyle, imgStyle));
  cmbSize = list("cmbSize", SquaresPerInch);
  column->addWidget(framed(tr("Squares / in"), cmbSize));
  // Check i takes its caption and object name from CheckSettings[i]; the same index ties it to its
  // settings field in showSettings and settings().
  for (std::size_t i = 0; i < m_checks.size(); ++i) {
    m_checks[i] = new QCheckBox(tr(CheckSettings[i].caption));
    m_checks[i]->setObjectName(CheckSettings[i].stored->name);
    column->addWidget(m_checks[i]);
  }
  auto* footerFrame = new QGroupBox(tr("Footer details (left/middle/right)"));
  auto* fields = new QVBoxLayout(footerFrame);
  for (int i = 0; i < 3; ++i) {
    txtFooter[i] = new QLineEdit;
    txtFooter[i]->setObjectName(QStringLiteral("txtFooter(%1)").arg(i));
    txtFooter[i]->setMaxLength(FooterFieldLength);
    keepLatin1(txtFooter[i]);
    fields->addWidget(txtFooter[i]);
  }
  column->addWidget(footerFrame);
  column->addStretch(1);
  return panel;
}

QWidget* PrintStudio::statusStrip() {
  auto* strip = new QWidget;
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(tr("Zoom")));
  cmbprevzoom = list("cmbprevzoom", ZoomList);
  row->addWidget(cmbprevzoom);
  picPrintOpts = new QWidget;
  picPrintOpts->setObjectName(QStringLiteral("picPrintOpts"));
  auto* opts = new QHBoxLayout(picPrintOpts);
  opts->setContentsMargins(0, 0, 0, 0);
  opts->addWidget(button("btnPrintNow", tr("Print")));
  opts->addWidget(button("btnPreview", tr("Preview")));
  opts->addWidget(button("btnPageSetup", tr("Page Setup")));
  opts->addWidget(button("btnPrintSetup", tr("Print Setup")));
  picPrevbuttons = new QWidget;
  picPrevbuttons->setObjectName(QStringLiteral("picPrevbuttons"));
  auto* prev = new QHBoxLayout(picPrevbuttons);
  prev->setContentsMargins(0, 0, 0, 0);
  prev->addWidget(button("btnPrev", tr("< Prev")));
  prev->addWidget(button("btnNext", tr("Next >")));
  prev->addWidget(button("btnPrintSingle", tr("Print This")));
  prev->addWidget(button("btnPrintAll", tr("Print All")));
  lblPage = new QLabel;
  lblPage->setObjectName(QStringLiteral("lblPage"));
  prev->addWidget(lblPage);
  row->addWidget(picPrintOpts);
  row->addWidget(picPrevbuttons);
  row->addStretch(1);
  btnClose = button("btnClose", tr("Close"));
  row->addWidget(btnClose);
  return strip;
}

void PrintStudio::connectControls() {
  // Buttons are looked up by the object names that button() gave them, so renaming a button means
  // renaming it here too.
  const auto find = [this](const char* name) {
    return findChild<QPushButton*>(QString::fromLatin1(name));
  };
  const auto changed = [this] { drawPageMap(); };
  connect(find("btnPreview"), &QPushButton::clicked, this, &PrintStudio::preview);
  connect(find("btnPrintNow"), &QPushButton::clicked, this, &PrintStudio::printNow);
  connect(find("btnPrintSingle"), &QPushButton::clicked, this,
          [this] { vp->action(PrintControl::PrintShownPage); });
  connect(find("btnPrintAll"), &QPushButton::clicked, this,
          [this] { vp->action(PrintControl::PrintAll); });
  connect(find("btnPageSetup"), &QPushButton::clicked, this, [this] {
    vp->pageSetupDialog();
    drawPageMap();
  });
  connect(find("btnPrintSetup"), &QPushButton::clicked, this, [this] {
    vp->printerSetupDialog();
    drawPageMap();
  });
  connect(find("btnPrev"), &QPushButton::clicked, this,
          [this] { vp->setCurrentPage(vp->currentPage() - 1); });
  connect(find("btnNext"), &QPushButton::clicked, this,
          [this] { vp->setCurrentPage(vp->currentPage() + 1); });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(vp, &PrintControl::pageShown, this, &PrintStudio::showPageNumber);
  // A zoom the list lacks, such as 125, leaves the combo as it is. A listed zoom moves the combo,
  // and when the index changes, its handler sends the same zoom back.
  connect(vp, &PrintControl::zoomChosen, this, [this](int percent) {
    const int position = cmbprevzoom->findText(QString::number(percent));
    if (position >= 0) cmbprevzoom->setCurrentIndex(position);
  });
  connect(cmbprevzoom, &QComboBox::currentIndexChanged, this,
          [this] { vp->setZoom(cmbprevzoom->currentText().toInt()); });
  connect(cmbStyle, &QComboBox::currentIndexChanged, this, [this] {
    showStylePicture();
    drawPageMap();
  });
  connect(cmbSize, &QComboBox::currentIndexChanged, this, changed);
  // Every option change and footer edit redraws the page map, which throws away any built
  // document.
  for (QCheckBox* check : m_checks) connect(check, &QCheckBox::toggled, this, changed);
  for (QLineEdit* field : txtFooter) connect(field, &QLineEdit::textChanged, this, changed);
}

void PrintStudio::showSettings(const StudioSettings& s) {
  cmbStyle->setCurrentIndex(s.style);
  cmbSize->setCurrentIndex(s.size);
  for (std::size_t i = 0; i < m_checks.size(); ++i)
    m_checks[i]->setChecked(s.*CheckSettings[i].value);
  showStylePicture();
}

StudioSettings PrintStudio::settings() const {
  StudioSettings s;
  s.style = cmbStyle->currentIndex();
  s.size = cmbSize->currentIndex();
  for (std::size_t i = 0; i < m_checks.size(); ++i)
    s.*CheckSettings[i].value = m_checks[i]->isChecked();
  return s;
}

PageText PrintStudio::footers() const {
  return {txtFooter[0]->text(), txtFooter[1]->text(), txtFooter[2]->text()};
}

void PrintStudio::showStylePicture() {
  // An empty combo gives index -1, which becomes the largest size_t and fails the bound check, so
  // no picture is shown.
  const auto style = static_cast<std::size_t>(cmbStyle->currentIndex());
  const QIcon icon =
      style < m_design.stylePictures.size() ? m_design.stylePictures[style] : QIcon();
  imgStyle->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(imgStyle->size()));
}

QString studioCaption() { return PrintStudio::tr("Weftanza Print Studio"); }

QString studioBusyCaption() {
  return PrintStudio::tr("Weftanza Print Studio. Working: please wait");
}

QString nothingToPrint() { return PrintStudio::tr("There is nothing to print."); }

QString pageOfPages(int page, int pages) {
  return PrintStudio::tr("Page %1 of %2").arg(page).arg(pages);
}

// For example, page 2 of a five-page document reads "Page 2 of 5".
void PrintStudio::showPageNumber(int page) { lblPage->setText(pageOfPages(page, vp->pageCount())); }

void PrintStudio::setZoomPosition(int position) {
  // The zoom is also set directly, because choosing the index already shown emits no change
  // signal.
  cmbprevzoom->setCurrentIndex(position);
  vp->setZoom(ZoomList.at(position).toInt());
}

void PrintStudio::showDocumentButtons(bool document) {
  // The print buttons show while the page map is up, and the page buttons while a built document
  // is shown.
  picPrintOpts->setVisible(!document);
  picPrevbuttons->setVisible(document);
}

// Every change of an option lands here: the pages as they would now fall.
void PrintStudio::drawPageMap(bool welcome) {
  if (m_loading) return;
  const StudioSettings s = settings();
  vp->setFooter(pageFooter(footers(), s.optFooter));
  vp->setPageBorder(s.optPageBorder ? 4 : 0);
  // Any built document is dropped first, and the page buttons are hidden along with it.
  vp->discard();
  showDocumentButtons(false);
  // The sizes are worked out from the page layout in force, which is why the page setup and
  // printer setup handlers redraw the map afterwards.
  const auto sizes = get_sizes(vp->page(), s.squaresPerInch(), s.optKey);
  // A page that holds no cell maps no area: it shows "0 pages.".
  const PrintArea& a = m_design.area;
  print::drawPageMap(*vp, sizes ? a.width() : 0, sizes ? a.height() : 0,
                     sizes.value_or(ChartSizes{}), welcome);
  // Each redraw returns the zoom to 50 percent.
  setZoomPosition(MapZoom);
}

void PrintStudio::setBusy(bool busy) {
  if (busy) {
    // The dialog is disabled to block input. The override cursor pushed here is popped in the
    // not-busy branch, so busy and not-busy calls must come in pairs.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    ProgressBar1->setPercentage(0);
    ProgressBar1->show();
    m_busyTimer->start();
    return;
  }
  // The timer may stop while the busy caption is showing, so the resting caption is set again.
  m_busyTimer->stop();
  setWindowTitle(studioCaption());
  ProgressBar1->setPercentage(100);
  ProgressBar1->hide();
  setEnabled(true);
  QApplication::restoreOverrideCursor();
}

bool PrintStudio::buildDocument() {
  // With no source, nothing is built and the busy display is never shown.
  if (!m_design.source) return false;
  setBusy(true);
  const bool built = do_grid(
      *vp, *m_design.source, chartPrintFor(m_design, settings()),
      [this](int percent) {
        ProgressBar1->setPercentage(percent);
        // Events other than user input are processed, so the bar repaints during the build while
        // clicks and keys wait.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      },
      ChartPagesDrawn::WhenRead);
  setBusy(false);
  // An empty result falls back to the page map, just as an option change would.
  if (!built) {
    showMessage(nothingToPrint(), MsgIcon::Exclamation);
    drawPageMap();
    return false;
  }
  showDocumentButtons(true);
  showPageNumber(vp->currentPage());
  return true;
}

void PrintStudio::preview() {
  // The zoom goes to 50 percent before the build, so the new document first shows at the map's
  // zoom.
  setZoomPosition(MapZoom);
  buildDocument();
}

void PrintStudio::printNow() {
  // Prints only when a document was built; otherwise the message and page map left by
  // buildDocument stay in place.
  if (buildDocument()) vp->action(PrintControl::PrintAll);
}

void PrintStudio::done(int result) {
  // done may be reached more than once; the flag makes the settings be written only the first
  // time.
  if (!m_written) {
    m_written = true;
    writeStudioSettings(settings());
  }
  QDialog::done(result);
}

}  // namespace wz::print
