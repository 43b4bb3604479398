/*
 * A modal rich-text dialog whose text area is exactly the design's size in pixels, held to the
 * screen. It has a style bar above, OK and Cancel below, and an Edit menu. run shows it through
 * the prompter. On OK, run turns picture() into a pixel buffer for the platform text editor
 * service, which installTextEditorService points at run. The style bar and the document stay in
 * step both ways: connectBar routes button clicks into the editor's format, and routes cursor and
 * format changes back to showSelection. The m_syncing flag keeps showSelection's own setChecked
 * calls from writing formats back.
 */
#include "text_editor_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "platform/text_editor.h"
#include "prompter.h"

namespace wz::motifs {

namespace {

// Fixed bar heights, so the window's height is the menu bar, both bars and the text area.
constexpr int TopBarHeight = 28, BottomBarHeight = 34;
// The text keeps this margin on the left and right.
constexpr int SideMargin = 6;

// Object names are what scripted actions address, such as "Editor" or "btnOK".
QToolButton* toggle(const char* name, const QString& text) {
  auto* b = new QToolButton;
  b->setObjectName(QString::fromLatin1(name));
  b->setText(text);
  b->setCheckable(true);
  b->setAutoRaise(true);
  return b;
}

// The same smoothing-off strategy that renderFont uses, so the picture has only hard-edged glyphs.
QFont aliased(QFont f) {
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  return f;
}

// Falls back to 1024 by 768 when there is no primary screen.
QSize screenSize() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size() : QSize(1024, 768);
}

// The dialog is parented to the active window and shown through the prompter, so tests can answer
// it. Cancel gives nullopt. Pixels are packed row by row from the top, with red in the low byte
// and blue in bits 16 to 23. For example, QRgb 0xFFFF0000 (pure red) becomes 0x000000FF.
std::optional<platform::TextEditorImage> run(const platform::TextEditorRequest& r) {
  TextEditorWindow window({r.width, r.height}, QApplication::activeWindow());
  prompter().showModal(window);
  if (!window.OK) return std::nullopt;
  const QImage image = window.picture().convertToFormat(QImage::Format_RGB32);
  platform::TextEditorImage out{image.width(), image.height(), {}};
  out.pixels.reserve(size_t(image.width()) * size_t(image.height()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      out.pixels.push_back(uint32_t(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16));
    }
  return out;
}

}  // namespace

// int() truncates: 0.9 * 1024 is 921.6 and becomes 921.
QSize editorAreaSize(QSize requested, QSize screen) {
  return {std::min(requested.width(), int(0.9 * screen.width())),
          std::min(requested.height(), int(0.8 * screen.height()))};
}

// The area is computed before any widget is built. The call order matters: addEditMenu needs
// Editor and the layout, connectBar needs the menu's actions and the buttons, and the two final
// calls set the initial state of the buttons and of Paste.
TextEditorWindow::TextEditorWindow(QSize requested, QWidget* parent)
    : QDialog(parent), m_area(editorAreaSize(requested, screenSize())) {
  setObjectName(QStringLiteral("TMainForm"));
  setWindowTitle(tr("Text Editor"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  Editor = new QTextEdit;
  Editor->setObjectName(QStringLiteral("Editor"));
  // Tab leaves the text for the buttons: a tab turns into no stitch.
  Editor->setTabChangesFocus(true);
  Editor->setAcceptRichText(true);
  Editor->setFrameShape(QFrame::NoFrame);
  // Zero top and bottom margins put the first line at the area's top, and the text starts 6 pixels
  // in from each side.
  QTextFrameFormat margins = Editor->document()->rootFrame()->frameFormat();
  margins.setMargin(0);
  margins.setLeftMargin(SideMargin);
  margins.setRightMargin(SideMargin);
  Editor->document()->rootFrame()->setFrameFormat(margins);
  Editor->setFont(aliased(QFont(QStringLiteral("Arial"), 8)));
  Editor->setTextColor(Qt::black);
  // The editor is fixed to the area, so what is seen is what picture() draws.
  Editor->setFixedSize(std::max(m_area.width(), 1), std::max(m_area.height(), 1));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(topBar());
  layout->addWidget(Editor, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(bottomBar());
  addEditMenu();
  connectBar();
  showSelection();
  updatePaste();
}

QWidget* TextEditorWindow::topBar() {
  Panel4 = new QWidget;
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setFixedHeight(TopBarHeight);
  btnFont = toggle("btnFont", QStringLiteral("F"));
  // The font button opens a dialog and holds no state, so it is made non-checkable again.
  btnFont->setCheckable(false);
  BoldButton = toggle("BoldButton", QStringLiteral("B"));
  ItalicButton = toggle("ItalicButton", QStringLiteral("I"));
  UnderlineButton = toggle("UnderlineButton", QStringLiteral("U"));
  LeftAlign = toggle("LeftAlign", QStringLiteral("L"));
  CenterAlign = toggle("CenterAlign", QStringLiteral("C"));
  RightAlign = toggle("RightAlign", QStringLiteral("R"));
  btnFont->setAccessibleName(tr("Font"));
  BoldButton->setAccessibleName(tr("Bold"));
  ItalicButton->setAccessibleName(tr("Italic"));
  UnderlineButton->setAccessibleName(tr("Underline"));
  LeftAlign->setAccessibleName(tr("Align left"));
  CenterAlign->setAccessibleName(tr("Centre"));
  RightAlign->setAccessibleName(tr("Align right"));
  auto* row = new QHBoxLayout(Panel4);
  row->setContentsMargins(2, 0, 2, 0);
  for (QToolButton* b :
       {btnFont, BoldButton, ItalicButton, UnderlineButton, LeftAlign, CenterAlign, RightAlign})
    row->addWidget(b);
  row->addStretch();
  return Panel4;
}

QWidget* TextEditorWindow::bottomBar() {
  Panel2 = new QWidget;
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedHeight(BottomBarHeight);
  btnOK = new QPushButton(tr("&OK"));
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel = new QPushButton(tr("&Cancel"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* row = new QHBoxLayout(Panel2);
  row->addStretch();
  row->addWidget(btnOK);
  row->addWidget(btnCancel);
  return Panel2;
}

void TextEditorWindow::addEditMenu() {
  auto* bar = new QMenuBar(this);
  QMenu* edit = bar->addMenu(tr("&Edit"));
  // Undo, Cut and Copy start disabled. The editor's undoAvailable and copyAvailable signals enable
  // them later.
  actUndo =
      edit->addAction(tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), Editor, &QTextEdit::undo);
  actClear = edit->addAction(tr("&Clear"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] {
    Editor->clear();
    // Clearing also marks the document unmodified.
    Editor->document()->setModified(false);
  });
  actCut = edit->addAction(tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), Editor, &QTextEdit::cut);
  actCopy =
      edit->addAction(tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), Editor, &QTextEdit::copy);
  actPaste =
      edit->addAction(tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), Editor, &QTextEdit::paste);
  // Installed as the layout's menu bar, so it sits above the style bar.
  layout()->setMenuBar(bar);
  actUndo->setEnabled(false);
  actCut->setEnabled(false);
  actCopy->setEnabled(false);
}

void TextEditorWindow::connectBar() {
  connect(btnFont, &QToolButton::clicked, this, &TextEditorWindow::chooseFont);
  for (QToolButton* b : {BoldButton, ItalicButton, UnderlineButton})
    connect(b, &QToolButton::clicked, this, [this, b] { setStyle(b); });
  connect(LeftAlign, &QToolButton::clicked, this, [this] { setAlignment(Qt::AlignLeft); });
  connect(CenterAlign, &QToolButton::clicked, this, [this] { setAlignment(Qt::AlignHCenter); });
  connect(RightAlign, &QToolButton::clicked, this, [this] { setAlignment(Qt::AlignRight); });
  // Both signals are needed: moving the caret without changing the format still changes alignment
  // and selection.
  connect(Editor, &QTextEdit::currentCharFormatChanged, this, &TextEditorWindow::showSelection);
  connect(Editor, &QTextEdit::cursorPositionChanged, this, &TextEditorWindow::showSelection);
  connect(Editor, &QTextEdit::copyAvailable, actCut, &QAction::setEnabled);
  connect(Editor, &QTextEdit::copyAvailable, actCopy, &QAction::setEnabled);
  connect(Editor, &QTextEdit::undoAvailable, actUndo, &QAction::setEnabled);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
          &TextEditorWindow::updatePaste);
}

void TextEditorWindow::chooseFont() {
  // The chosen font is made aliased, then merged into the selection, or into the format for the
  // next typed text.
  QFontDialog dialog(Editor->currentFont(), this);
  if (prompter().showModal(dialog) != QDialog::Accepted) return;
  QTextCharFormat f;
  f.setFont(aliased(dialog.selectedFont()));
  Editor->mergeCurrentCharFormat(f);
}

void TextEditorWindow::setStyle(QToolButton* button) {
  // Guarded so that the bar's own syncing is never written back as a format.
  if (m_syncing) return;
  QTextCharFormat f;
  if (button == BoldButton) f.setFontWeight(button->isChecked() ? QFont::Bold : QFont::Normal);
  if (button == ItalicButton) f.setFontItalic(button->isChecked());
  if (button == UnderlineButton) f.setFontUnderline(button->isChecked());
  Editor->mergeCurrentCharFormat(f);
}

void TextEditorWindow::setAlignment(Qt::Alignment a) {
  if (m_syncing) return;
  Editor->setAlignment(a);
  // Refreshes the bar right away, because the three alignment buttons must uncheck each other.
  showSelection();
}

// The bar follows the selection; clicks it makes meanwhile are not taken.
void TextEditorWindow::showSelection() {
  m_syncing = true;
  const QTextCharFormat f = Editor->currentCharFormat();
  // Any weight from Bold up shows as bold.
  BoldButton->setChecked(f.fontWeight() >= QFont::Bold);
  ItalicButton->setChecked(f.fontItalic());
  UnderlineButton->setChecked(f.fontUnderline());
  const Qt::Alignment a = Editor->alignment() & Qt::AlignHorizontal_Mask;
  // Left is checked whenever neither centre nor right is set, so justified text also shows as
  // Left.
  LeftAlign->setChecked(!(a & (Qt::AlignHCenter | Qt::AlignRight)));
  CenterAlign->setChecked(bool(a & Qt::AlignHCenter));
  RightAlign->setChecked(bool(a & Qt::AlignRight));
  m_syncing = false;
}

void TextEditorWindow::updatePaste() {
  const QMimeData* offered = QApplication::clipboard()->mimeData();
  // Paste is off when the clipboard offers nothing, or offers nothing besides text, HTML or an
  // image.
  actPaste->setEnabled(offered &&
                       (offered->hasText() || offered->hasHtml() || offered->hasImage()));
}

QImage TextEditorWindow::picture() const {
  QImage image(std::max(m_area.width(), 1), std::max(m_area.height(), 1), QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Drawing a clone leaves the live editor untouched, and drawContents draws no caret or
  // selection. The editor's font becomes the default for unformatted text, and the text width
  // gives the same wrapping and alignment as on screen. Anything below the area is clipped.
  std::unique_ptr<QTextDocument> doc(Editor->document()->clone());
  doc->setDefaultFont(Editor->font());
  doc->setTextWidth(m_area.width());
  doc->drawContents(&painter, QRectF(0, 0, m_area.width(), m_area.height()));
  return image;
}

void TextEditorWindow::accept() {
  // OK is set before closing; run reads it after the dialog returns, and Cancel leaves it false.
  OK = true;
  QDialog::accept();
}

void installTextEditorService() { platform::setTextEditorService(run); }

}  // namespace wz::motifs
