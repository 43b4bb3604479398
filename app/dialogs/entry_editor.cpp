/*
 * Shows the Edit Palette Entry dialog: a grid of symbol-font codes starting at FirstCode, fields
 * for number, description and comment, a colour swatch with a chooser and a reset, and a strands
 * box. The caller fills it through the setters and reads it after accept. setSymbol clears every
 * used mark, so setUsed_Symbol calls must come after it. drawGrid recolours every item from
 * m_symbol and m_used and is called after each change. Strands are taken from the box only when
 * the dialog is accepted.
 */
#include "entry_editor.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "accessible_names.h"
#include "colour_chooser.h"
#include "dialog_buttons.h"
#include "latin1_fields.h"
#include "platform/rgb.h"
#include "prompter.h"
#include "symbol_grid_view.h"
#include "text_limits.h"

namespace wz {

namespace {

// The font family the grid asks for; if another family is used instead, a message is shown and a
// fallback font is set.
const QString GridFontName = QStringLiteral("Pellinor Software");
// The number, name and comment limits cap typing and shown text in their fields.
constexpr int NumberLimit = 19;  // what the engine keeps of a number
constexpr int NameLimit = 30, CommentLimit = 255;
// The item data role that holds each item's code.
constexpr int CodeRole = Qt::UserRole;

QLineEdit* textField(const QString& name, int limit) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  limitTyping(field, limit);
  keepLatin1(field);
  return field;
}

// Row 0 is FirstCode, and each following row is the next code.
int codeAt(int row) { return EntryEditor::FirstCode + row; }

}  // namespace

EntryEditor::EntryEditor(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSymbol");
  setWindowTitle(tr("Edit Palette Entry"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SymbolGrid = new SymbolGridView;
  SymbolGrid->setObjectName("SymbolGrid");
  // The font must be set before fillGrid, because glyph checks and the cell size both use the
  // grid's font.
  setUpGridFont();
  fillGrid();
  connect(SymbolGrid, &QListWidget::currentRowChanged, this, &EntryEditor::chooseRow);

  auto* ok = namedButton("btnOk", tr("OK"));
  auto* cancel = namedButton("btnCancel", tr("Cancel"));
  QHBoxLayout* buttons = okCancelRow(*this, ok, cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SymbolGrid);
  layout->addWidget(textFields());
  layout->addWidget(colourRow());
  layout->addLayout(buttons);
  // This has to follow colourRow, because setColor paints Picture1.
  setColor(0);
  setStrands(2);
  nameForScreenReaders(*this, {{"SymbolGrid", tr("Symbol")}, {"cmbStrands", tr("Strands:")}});
}

void EntryEditor::setUpGridFont() {
  QFont font(GridFontName);
  font.setPointSizeF(14.25);
  SymbolGrid->setFont(font);
  // QFontInfo reports the family actually in use; when it matches, case ignored, no message is
  // shown.
  if (QFontInfo(SymbolGrid->font()).family().compare(GridFontName, Qt::CaseInsensitive) == 0)
    return;
  prompter().message(tr("Can't set up the grid using Cross Stitch Font!"), DefaultTitle,
                     MsgIcon::Critical, MsgButtons::Ok);
  font.setFamily(QStringLiteral("Courier New"));
  SymbolGrid->setFont(font);
}

// Item texts are the codes, so a script picks a symbol by its code.
void EntryEditor::fillGrid() {
  for (int row = 0; row < Columns * Rows; ++row) {
    // Codes with no glyph in the grid font get no flags, so they cannot be selected and chooseRow
    // ignores them.
    auto* item = new QListWidgetItem(QString::number(codeAt(row)), SymbolGrid);
    item->setData(CodeRole, codeAt(row));
    if (!hasGlyph(codeAt(row))) item->setFlags(Qt::NoItemFlags);
  }
  // Each cell is twice the font's line height.
  const int cell = 2 * QFontMetrics(SymbolGrid->font()).height();
  static_cast<SymbolGridView*>(SymbolGrid)->setCellSize(cell, Columns, Rows);
  drawGrid();
}

bool EntryEditor::hasGlyph(int code) const {
  return QFontMetrics(SymbolGrid->font()).inFont(QChar(code));
}

void EntryEditor::drawGrid() {
  for (int row = 0; row < SymbolGrid->count(); ++row) {
    const int code = codeAt(row);
    // The chosen symbol is red, and this takes priority over the used mark. Used codes get the
    // colour from 12632256; all others are black.
    const QColor ink = code == m_symbol ? QColor(Qt::red)
                       : m_used[code]   ? platform::toQColor(12632256)
                                        : QColor(Qt::black);
    SymbolGrid->item(row)->setForeground(ink);
  }
  // Blocks signals so that setting the current row does not call chooseRow again, which would
  // redraw the grid a second time.
  const QSignalBlocker quiet(SymbolGrid);
  const int row = m_symbol - FirstCode;
  // A code outside the grid leaves no row current.
  SymbolGrid->setCurrentRow(row >= 0 && row < SymbolGrid->count() ? row : -1);
}

void EntryEditor::chooseRow(int row) {
  if (row < 0 || row >= SymbolGrid->count()) return;
  // A disabled item leaves m_symbol as it was. The redraw still runs and moves the current row
  // back to the chosen symbol.
  if (SymbolGrid->item(row)->flags() & Qt::ItemIsEnabled) m_symbol = int16_t(codeAt(row));
  drawGrid();
}

void EntryEditor::setSymbol(int16_t code) {
  m_symbol = code;
  // Every used mark is cleared here, so the caller sets the used symbols afterwards.
  m_used.fill(false);
  drawGrid();
}

bool EntryEditor::Used_Symbol(int code) const {
  // Codes out of range read as false and are ignored when set.
  return code >= 0 && code < int(m_used.size()) && m_used[code];
}

void EntryEditor::setUsed_Symbol(int code, bool used) {
  if (code < 0 || code >= int(m_used.size())) return;
  m_used[code] = used;
  drawGrid();
}

QWidget* EntryEditor::textFields() {
  txtNumber = textField("txtNumber", NumberLimit);
  txtName = textField("txtName", NameLimit);
  txtComment = textField("txtComment", CommentLimit);
  auto* box = new QWidget;
  auto* form = new QFormLayout(box);
  form->setContentsMargins(0, 0, 0, 0);
  form->addRow(tr("Number"), txtNumber);
  form->addRow(tr("Description"), txtName);
  form->addRow(tr("Comment:"), txtComment);
  return box;
}

QWidget* EntryEditor::colourRow() {
  Picture1 = new QLabel;
  Picture1->setObjectName("Picture1");
  Picture1->setAutoFillBackground(true);
  Picture1->setFixedSize(48, 22);
  btnColor = namedButton("btnColor", QStringLiteral("..."));
  btnColor->setFixedWidth(28);
  btnreset = namedButton("btnreset", tr("Reset"));
  cmbStrands = new QComboBox;
  cmbStrands->setObjectName("cmbStrands");
  cmbStrands->addItems({"1", "2", "3"});
  connect(btnColor, &QPushButton::clicked, this, &EntryEditor::chooseColour);
  // Reset puts the swatch back to RealColor.
  connect(btnreset, &QPushButton::clicked, this, [this] { setColor(RealColor); });

  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(new QLabel(tr("Use this colour when printing colour symbols/background:")));
  auto* row = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Picture1, btnColor, btnreset})
    row->addWidget(w);
  row->addStretch();
  row->addWidget(new QLabel(tr("Strands:")));
  row->addWidget(cmbStrands);
  column->addLayout(row);
  return box;
}

void EntryEditor::setColor(int32_t colour) {
  m_color = colour;
  QPalette p = Picture1->palette();
  // Only the low 24 bits become the swatch colour, so the high byte is dropped.
  p.setColor(QPalette::Window, platform::toQColor(colour & 0xFFFFFF));
  Picture1->setPalette(p);
}

void EntryEditor::chooseColour() {
  ColourChooser chooser(this);
  chooser.setColor(m_color);
  // The chooser's cloth option is turned off, and its colour is applied only when Result is true.
  chooser.ShowCloth = false;
  prompter().showModal(chooser);
  if (chooser.Result) setColor(chooser.Color());
}

void EntryEditor::setStrands(int16_t n) {
  m_strands = n;
  // The box shows the clamped value, while m_strands keeps the value as given until accept. For
  // example, 0 shows "1".
  cmbStrands->setCurrentIndex(std::clamp<int>(n, 1, 3) - 1);
}

QString EntryEditor::ThreadName() const { return txtName->text(); }
QString EntryEditor::ThreadNumber() const { return txtNumber->text(); }
QString EntryEditor::Comment() const { return txtComment->text(); }
// Text longer than the field's limit is passed through showLongText with that limit.
void EntryEditor::setThreadName(const QString& text) { showLongText(txtName, NameLimit, text); }
void EntryEditor::setThreadNumber(const QString& text) {
  showLongText(txtNumber, NumberLimit, text);
}
void EntryEditor::setComment(const QString& text) { showLongText(txtComment, CommentLimit, text); }

void EntryEditor::accept() {
  // Accepting takes strands from the box, so index 2 gives 3; cancelling leaves m_strands as it
  // was set.
  m_strands = int16_t(cmbStrands->currentIndex() + 1);
  QDialog::accept();
}

}  // namespace wz
