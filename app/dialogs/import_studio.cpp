/*
 * Runs the picture-import wizard. The constructor builds the four tabs, wires the buttons and
 * fields, reads the remembered settings and fixes the window size; tabs 1 to 3 and Finish stay
 * disabled until a source hands a picture to takePicture. pb0 keeps the source picture and pb1 the
 * working copy, which the view shows beside whichever of tabs 1 to 3 is current. Finish converts
 * them with the chosen options and the Design's threads, then replaces the design; Finish and the
 * close request both write the settings.
 */
#include "import_studio.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "accessible_names.h"
#include "dialog_buttons.h"
#include "file_chooser.h"
#include "image_view.h"
#include "import_settings.h"
#include "ole_import.h"
#include "prompter.h"
#include "scanner_source.h"
#include "settings_names.h"

namespace wz {

namespace {

constexpr int PictureStyle = 2;  // the file chooser's picture files
// Cell counts for the margin list's positions, kept in step with the six items of cmbMargin:
// position 4 gives 5 cells, position 5 gives 10.
constexpr int MarginCells[] = {0, 1, 2, 3, 5, 10};

bool clipboardHoldsPicture() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data && data->hasImage();
}

// Stitches divided by the cloth count, to one decimal: 140 at 14 gives "10.0", and 100 at 14 gives
// "7.1".
QString inches(int stitches, float hpi) { return QString::number(stitches / hpi, 'f', 1); }

int fieldNumber(const QLineEdit* field) {
  return roundToEven(settings::decimalValue(field->text()));
}

// The hourglass while the conversion runs, given back on every path.
struct Hourglass {
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

ImportStudio::ImportStudio(Design& design, FileChooser& chooser, QWidget* parent)
    : QDialog(parent), m_design(design), m_chooser(chooser) {
  setObjectName(QStringLiteral("frmImportStudio"));
  setWindowTitle(tr("Weftanza Import Studio"));
  setAcceptDrops(true);
  SSTab1 = new QTabWidget;
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  picView = new ImageView;
  picView->setObjectName(QStringLiteral("picView(0)"));
  picView->setFixedSize(297, 265);
  picView->MouseMode = ImageView::RubberBand;
  // The builders must run in this order. Each adds the next tab, viewHolder files its holder under
  // that tab's index, and they create the widgets the connections below use.
  buildSourceTab();
  buildAdjustTab();
  buildSizeTab();
  buildThreadTab();
  btnFinish = namedButton(QStringLiteral("btnFinish"), tr("Finish"));
  btnCancel = namedButton(QStringLiteral("btnCancel"), tr("Cancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnFinish);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  layout->addLayout(buttons);
  // Polled once a second so the clipboard button follows what other programs copy while the wizard
  // is open.
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);

  connect(SSTab1, &QTabWidget::currentChanged, this, &ImportStudio::showViewOn);
  connect(btnDisk, &QPushButton::clicked, this, &ImportStudio::loadFromDisk);
  connect(btnClip, &QPushButton::clicked, this, &ImportStudio::pasteFromClipboard);
  connect(btnScan, &QPushButton::clicked, this, &ImportStudio::scanPicture);
  connect(btnole, &QPushButton::clicked, this, &ImportStudio::takeFromOtherProgram);
  connect(btnFinish, &QPushButton::clicked, this, &ImportStudio::finish);
  connect(btnCancel, &QPushButton::clicked, this, &ImportStudio::reject);
  connect(Timer1, &QTimer::timeout, this, &ImportStudio::watchClipboard);
  // Each Change of the working picture copies it into the view's buffer, which is what the view
  // shows and what cropping measures.
  connect(&pb1, &ImageBuffer::Change, this,
          [this] { picView->buffer().setPicture(pb1.Picture()); });
  connect(picView, &ImageView::MouseDown, this, &ImportStudio::cropMouseDown);
  connect(picView, &ImageView::MouseMove, this, &ImportStudio::cropMouseMove);
  connect(picView, &ImageView::MouseUp, this, [this] { cropMouseUp(); });
  connectAdjustments();
  connect(txtStitchX, &QLineEdit::editingFinished, this,
          [this] { stitchFieldDone(txtStitchX, true); });
  connect(txtStitchY, &QLineEdit::editingFinished, this,
          [this] { stitchFieldDone(txtStitchY, false); });
  connect(txtInchX, &QLineEdit::editingFinished, this, [this] { inchFieldDone(txtInchX, true); });
  connect(txtInchY, &QLineEdit::editingFinished, this, [this] { inchFieldDone(txtInchY, false); });
  connect(txtHPI, &QLineEdit::editingFinished, this, &ImportStudio::hpiFieldDone);
  connect(txtThreadCount, &QLineEdit::editingFinished, this,
          [this] { setColors(fieldNumber(txtThreadCount)); });
  // Row -1 and the row already in use are ignored. Because setThreadType stores the row before
  // selecting it, its own selection does not call it again.
  connect(lstThreadType, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != m_threadType) setThreadType(row);
  });
  // Run before fixSize so the tabs are measured with the read values in their fields.
  Form_Load();
  fixSize();
  nameForScreenReaders(*this, {{"txtThreadCount", tr("Convert the image using no more than : ")},
                               {"lstThreadType", tr("Using colours from :  ")},
                               {"txtStitchX", tr("Stitches across")},
                               {"txtStitchY", tr("Stitches down")},
                               {"txtInchX", tr("Inches across")},
                               {"txtInchY", tr("Inches down")},
                               {"txtHPI", tr("stitches per - inch")},
                               {"cmbMargin", tr("squares margin.")}});
}

// One size for the wizard's life, its largest: every tab measured with the
// view beside it, so neither a picture arriving nor a change of tab moves
// the window's edges.
void ImportStudio::fixSize() {
  QSize largest;
  for (int tab = 1; tab <= 3; ++tab) {
    showViewOn(tab);
    layout()->activate();
    // The layout is activated first so the hint includes the view just moved into this tab.
    largest = largest.expandedTo(sizeHint());
  }
  // Puts the view back for the tab now current; right after Form_Load that is tab 0, where the
  // view is hidden.
  showViewOn(SSTab1->currentIndex());
  setFixedSize(largest);
}

ImportStudio::~ImportStudio() {
  Timer1->stop();
  pb0.ReleaseImage(2);
  pb1.ReleaseImage(2);
}

// Opening, after the caller's save question.
void ImportStudio::Form_Load() {
  Result = 0;
  disableEmptySources();
  // Runs after disableEmptySources, so a disabled first catalogue already falls back to the
  // palette row.
  setThreadType(1);
  btnFinish->setEnabled(false);
  readSettings();
  btnClip->setEnabled(clipboardHoldsPicture());
  btnScan->setEnabled(scannerListed());
  // The user may always browse to a program of their own.
  btnole->setEnabled(true);
  disableTabs();
  Timer1->start();
}

void ImportStudio::readSettings() {
  const ImportSettings s = readImportSettings();
  // The cloth count is set before the stitch counts because each stitch setter fills its inch
  // field from hpi(): 140 stitches at 14 show "10.0".
  setHpi(s.hpi);
  txtHPI->setText(QString::number(double(s.hpi)));
  cmbMargin->setCurrentIndex(s.margin);
  setStitchesX(s.stitchesX);
  setStitchesY(s.stitchesY);
  setColors(s.threads);
  setThreadType(s.threadIndex);
}

void ImportStudio::writeSettings() {
  writeImportSettings({txtHPI->text(), QString::number(cmbMargin->currentIndex()),
                       txtStitchX->text(), txtStitchY->text(), txtThreadCount->text(),
                       QString::number(lstThreadType->currentRow())});
}

// --- properties ---

void ImportStudio::setStitchesX(int stitches) {
  // Clamped to 10..999 and both fields rewritten: 5 becomes 10, and at a count of 14 the inch
  // field shows "0.7".
  m_stitchesX = std::clamp(stitches, 10, 999);
  txtStitchX->setText(QString::number(m_stitchesX));
  txtInchX->setText(inches(m_stitchesX, hpi()));
}

void ImportStudio::setStitchesY(int stitches) {
  m_stitchesY = std::clamp(stitches, 10, 999);
  txtStitchY->setText(QString::number(m_stitchesY));
  txtInchY->setText(inches(m_stitchesY, hpi()));
}

// Clamps on every read, so the count returned is 4..80 and inches() never divides by zero.
float ImportStudio::hpi() {
  m_hpi = std::clamp(m_hpi, 4.0f, 80.0f);
  return m_hpi;
}

void ImportStudio::setHpi(float count) { m_hpi = std::clamp(count, 4.0f, 80.0f); }

void ImportStudio::setColors(int colours) {
  // Clamped to 5..90, the maximum the threads tab states: 120 becomes 90.
  m_colours = std::clamp(colours, 5, 90);
  txtThreadCount->setText(QString::number(m_colours));
}

void ImportStudio::setThreadType(int position) {
  // Clamps, then falls back. For example, 12 becomes 9; if row 9 is disabled, row 1 is used when
  // it is enabled, otherwise row 0, which disableEmptySources never disables.
  m_threadType = std::clamp(position, 0, 9);
  if (!sourceEnabled(m_threadType)) m_threadType = sourceEnabled(1) ? 1 : 0;
  if (lstThreadType->currentRow() != m_threadType) lstThreadType->setCurrentRow(m_threadType);
}

// A catalogue without threads would give a design of none: it cannot be
// chosen. The current palette stays, Finish says when it is empty.
void ImportStudio::disableEmptySources() {
  // Starts at row 1, so the palette row stays choosable even when the palette is empty.
  for (int row = 1; row < lstThreadType->count(); ++row) {
    if (!m_design.candidates(row).empty()) continue;
    QListWidgetItem* item = lstThreadType->item(row);
    item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
  }
}

bool ImportStudio::sourceEnabled(int position) const {
  const QListWidgetItem* item = lstThreadType->item(position);
  return item && item->flags().testFlag(Qt::ItemIsEnabled);
}

// --- field rules ---

void ImportStudio::stitchFieldDone(QLineEdit* field, bool across) {
  const int stitches = std::clamp(fieldNumber(field), 10, 999);
  across ? setStitchesX(stitches) : setStitchesY(stitches);
}

void ImportStudio::inchFieldDone(QLineEdit* field, bool across) {
  // Inches times the cloth count, clamped before rounding: 10.0 at 14 gives 140 stitches, 0.5 at
  // 14 gives 7 and so 10, and 100 at 14 gives 999.
  const double value = settings::decimalValue(field->text()) * hpi();
  const int stitches = roundToEven(std::clamp(value, 10.0, 999.0));
  across ? setStitchesX(stitches) : setStitchesY(stitches);
}

// The field shows the count in use, so what the chart gets is what was seen.
void ImportStudio::hpiFieldDone() {
  // Rounded, clamped and written back. Both stitch counts are then recomputed from the inch
  // fields, so the piece keeps its inches: 10.0 inches at a new count of 18 become 180 stitches.
  setHpi(float(fieldNumber(txtHPI)));
  txtHPI->setText(QString::number(double(hpi())));
  inchFieldDone(txtInchX, true);
  inchFieldDone(txtInchY, false);
}

// --- navigation ---

void ImportStudio::disableTabs() {
  for (int tab : {2, 3, 1}) SSTab1->setTabEnabled(tab, false);
  SSTab1->setCurrentIndex(0);
}

void ImportStudio::enable_all_dialog() {
  for (int tab : {2, 3, 1}) SSTab1->setTabEnabled(tab, true);
  btnFinish->setEnabled(true);
  SSTab1->setCurrentIndex(1);
}

void ImportStudio::showViewOn(int tab) {
  if (tab < 1 || tab > 3 || !m_holders[tab]) {
    picView->hide();
    return;
  }
  // Adding the view to another holder's layout takes it out of the holder it was in.
  m_holders[tab]->layout()->addWidget(picView);
  picView->show();
}

void ImportStudio::watchClipboard() { btnClip->setEnabled(clipboardHoldsPicture()); }

bool ImportStudio::event(QEvent* e) {
  // The base class handles the event first; only the first WindowActivate then runs Form_Activate.
  const bool handled = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate && !m_activated) {
    m_activated = true;
    Form_Activate();
  }
  return handled;
}

// Only the first activation starts a source: a window closing over the
// wizard later must not ask for a picture again.
void ImportStudio::Form_Activate() {
  if (!btnFinish->isEnabled()) {
    disableTabs();
    if (lstThreadType->currentRow() < 0) setThreadType(1);
  }
  switch (Action) {
    case ScannerSource:
      scanPicture();
      break;
    case ClipboardSource:
      // When the clipboard is asked for but holds no image, the user is told and the wizard stays
      // on the source tab.
      if (btnClip->isEnabled())
        pasteFromClipboard();
      else
        showMessage(tr("There is no suitable image in the clipboard"), MsgIcon::Information);
      break;
    case DiskSource:
      loadFromDisk();
      break;
    default:
      break;
  }
}

// --- sources ---

bool ImportStudio::takePicture(const QImage& picture, QSize originalSize) {
  if (picture.isNull()) return false;
  pb0.setPicture(picture);
  // When a caller passes a valid original size (loadFile passes the file's), it is shown instead
  // of the picture's own size.
  const QSize size = originalSize.isValid() ? originalSize : picture.size();
  lblOriginal->setText(tr("( Original Size: %1 x %2 )").arg(size.width()).arg(size.height()));
  if (!takeSourcePicture(pb0, pb1)) return false;
  pb1.Refresh();
  // Opens tabs 1 to 3 and switches to tab 1; that change of tab moves the view there.
  enable_all_dialog();
  return true;
}

// A file that cannot be read leaves both buffers, the size shown and the
// tabs as they were.
bool ImportStudio::loadFile(const QString& path) {
  ImageBuffer file;
  file.FileName = path;
  if (!file.LoadFile()) return false;
  return takePicture(file.Picture(), file.originalSize());
}

void ImportStudio::loadFromDisk() {
  const QString path = m_chooser.GetFile(this, PictureStyle);
  if (!path.isEmpty()) loadFile(path);
}

void ImportStudio::pasteFromClipboard() {
  ImageBuffer pasted;
  if (!pasted.PasteClipboard() || !takePicture(pasted.Picture())) {
    showMessage(tr("Paste operation failed."), MsgIcon::Exclamation);
  }
}

// A failed scan ends the wizard through the close request, so the exit
// question may still keep it open; the user's own Cancel keeps it as it is.
// With no scanner listed the source tells so and fails like a scan.
void ImportStudio::scanPicture() {
  ImageBuffer scanned;
  switch (acquireScan(this, scanned)) {
    case ScanOutcome::Taken:
      // A scanned picture that takePicture refuses changes nothing and shows no message.
      takePicture(scanned.Picture());
      break;
    case ScanOutcome::Cancelled:
      break;
    case ScanOutcome::Failed:
    case ScanOutcome::SourceError:
      reject();
      break;
  }
}

// The current working picture is offered to start from; a return with no
// readable picture leaves the wizard as it was.
void ImportStudio::takeFromOtherProgram() {
  OleImportDialog viewer(pb1.Picture(), this);
  prompter().showModal(viewer);
  if (viewer.Result != 1) return;
  if (!takePicture(viewer.picStore.Picture()))
    showMessage(tr("OLE import failed."), MsgIcon::Exclamation);
}

void ImportStudio::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void ImportStudio::dropEvent(QDropEvent* e) {
  if (loadDropped(*e->mimeData())) e->acceptProposedAction();
}

bool ImportStudio::loadDropped(const QMimeData& dropped) {
  const QList<QUrl> urls = dropped.urls();
  // Only the first URL is tried. A remote one, or a file that fails to load, leaves the drop
  // unaccepted.
  return !urls.isEmpty() && urls.first().isLocalFile() && loadFile(urls.first().toLocalFile());
}

// --- finish and close ---

int ImportStudio::marginCells() const {
  // The position is clamped, so an unselected list (-1) reads as no margin.
  return MarginCells[std::clamp(cmbMargin->currentIndex(), 0, 5)];
}

ConversionOptions ImportStudio::options() const {
  ConversionOptions o;
  o.stitchesX = m_stitchesX;
  o.stitchesY = m_stitchesY;
  o.margin = marginCells();
  o.keepProportions = optStretch[0]->isChecked();
  o.colours = m_colours;
  o.dither = optDither->isChecked();
  o.currentPalette = m_threadType == 0;
  return o;
}

void ImportStudio::finish() {
  // The settings are written first, so they are kept even when Finish goes no further.
  writeSettings();
  if (pb1.BitsPerPixel() == 0) {
    btnFinish->setEnabled(false);
    return;
  }
  // The threads are fetched before anything changes, so an empty source leaves the design as it
  // was.
  const std::vector<ThreadCandidate> threads = m_design.candidates(m_threadType);
  if (threads.empty()) {
    showMessage(tr("There are no threads to turn the picture's colours into: the "
                   "colour source \"%1\" is empty.\nChoose another one on the "
                   "threads tab.")
                    .arg(lstThreadType->item(m_threadType)->text()),
                MsgIcon::Exclamation);
    SSTab1->setCurrentIndex(3);
    return;
  }
  std::optional<ConvertedChart> chart;
  {
    // The wait cursor is given back when this block ends, before any message box appears.
    Hourglass busy;
    chart = convertPicture(pb0, pb1, options(), threads);
  }
  if (!chart) {
    showMessage(tr("The picture could not be turned into a chart."), MsgIcon::Exclamation);
    return;
  }
  // The design changes only after a successful conversion, and the cloth count in use becomes its
  // count.
  m_design.replace(*chart, threads, m_threadType == 0, hpi());
  // -1 tells the caller the design was replaced; done(Accepted) does not pass through reject or
  // its question.
  Result = -1;
  writeSettings();
  done(Accepted);
}

bool ImportStudio::mayClose() {
  bool close = true;
  if (Result == 0)
    close =
        prompter().message(tr("Do you really want to exit from the Import Studio?"), DefaultTitle,
                           MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
  writeSettings();
  return close;
}

void ImportStudio::reject() {
  // Result is reset to 0, so this path always asks the exit question before done(Rejected).
  Result = 0;
  if (mayClose()) done(Rejected);
}

}  // namespace wz
