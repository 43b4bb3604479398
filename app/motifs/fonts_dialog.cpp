/*
 * Builds the text motif dialog: a text box, a preview label, the font list, a list of sizes, style
 * checks and a thread combo filled from the palette passed in. Every control change redraws the
 * preview through updateSample, and accept later reads the chosen font back from that preview.
 * Choosing a thread writes its 1-based number straight into the caller's current thread through a
 * held reference, and reject restores the value saved at construction.
 */
#include "fonts_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "accessible_names.h"
#include "dialog_buttons.h"
#include "font_list.h"

namespace wz::motifs {

namespace {

const QStringList Sizes = {"6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28"};
constexpr int DefaultSizeEntry = 4;  // "14"
// The third row, used when neither Arial nor the system's sans-serif family is listed.
constexpr int FallbackFontEntry = 2;
constexpr int MaxTextLength = 30;

// The int holds red in its low byte, then green, then blue: 0x0000FF is red and 0xFF0000 is blue.
QColor qtColour(int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

QIcon swatch(int32_t rgb) {
  QPixmap p(16, 16);
  p.fill(qtColour(rgb));
  return QIcon(p);
}

QCheckBox* namedCheck(const char* name, const QString& text) {
  auto* box = new QCheckBox(text);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

FontsDialog::FontsDialog(std::vector<ThreadChoice> threads, int16_t& currentColour, int32_t color,
                         QWidget* parent)
    : QDialog(parent),
      Color(color),
      m_threads(std::move(threads)),
      m_currentColour(currentColour),
      m_colourBefore(currentColour) {
  setObjectName(QStringLiteral("frmFonts"));
  setWindowTitle(tr("Create a Text Motif"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  Command1 = namedButton(QStringLiteral("Command1"), tr("OK"));
  Command2 = namedButton(QStringLiteral("Command2"), tr("Cancel"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(textFrame());
  layout->addWidget(previewFrame());
  layout->addWidget(styleFrame());
  layout->addLayout(okCancelRow(*this, Command1, Command2));

  // Filling and preselecting before the connections keeps the initial combo index from calling
  // chooseColour, which would overwrite Color and the caller's current thread; one explicit
  // updateSample follows instead.
  fillColours();
  preselect();
  connect(txtText, &QLineEdit::textChanged, this, &FontsDialog::updateSample);
  connect(lstNames, &QListWidget::currentRowChanged, this, &FontsDialog::updateSample);
  connect(lstSizes, &QListWidget::currentRowChanged, this, &FontsDialog::updateSample);
  for (QCheckBox* box : {chkBold, chkItalic, chkUnderline})
    connect(box, &QCheckBox::toggled, this, &FontsDialog::updateSample);
  connect(ColorCombo1, &QComboBox::currentIndexChanged, this, &FontsDialog::chooseColour);
  updateSample();
  nameForScreenReaders(*this, {{"txtText", tr("Enter the letters you wish to use:")},
                               {"lstNames", tr("Font")},
                               {"lstSizes", tr("Size")},
                               {"ColorCombo1", tr("Thread")}});
}

QWidget* FontsDialog::textFrame() {
  auto* frame = new QGroupBox;
  frame->setObjectName(QStringLiteral("Frame1"));
  txtText = new QLineEdit;
  txtText->setObjectName(QStringLiteral("txtText"));
  txtText->setMaxLength(MaxTextLength);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(9.75);
  txtText->setFont(arial);
  auto* l = new QVBoxLayout(frame);
  l->addWidget(new QLabel(tr("Enter the letters you wish to use:")));
  l->addWidget(txtText);
  return frame;
}

QWidget* FontsDialog::previewFrame() {
  auto* frame = new QGroupBox(tr("Preview"));
  lblSample = new QLabel;
  lblSample->setObjectName(QStringLiteral("lblSample"));
  lblSample->setFrameShape(QFrame::Box);
  lblSample->setMinimumSize(360, 80);
  lblSample->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* l = new QVBoxLayout(frame);
  l->addWidget(lblSample);
  return frame;
}

QWidget* FontsDialog::styleFrame() {
  auto* frame = new QGroupBox(tr("Style"));
  lstNames = new TTFontList;
  lstNames->setObjectName(QStringLiteral("lstNames"));
  lstNames->setFontSize(10);
  lstSizes = new QListWidget;
  lstSizes->setObjectName(QStringLiteral("lstSizes"));
  lstSizes->addItems(Sizes);
  lstSizes->setMaximumWidth(60);
  chkBold = namedCheck("chkBold", tr("Bold"));
  chkItalic = namedCheck("chkItalic", tr("Italic"));
  chkUnderline = namedCheck("chkUnderline", tr("Underlined"));
  ColorCombo1 = new QComboBox;
  ColorCombo1->setObjectName(QStringLiteral("ColorCombo1"));
  auto* checks = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{chkBold, chkItalic, chkUnderline, ColorCombo1})
    checks->addWidget(w);
  checks->addStretch();
  auto* l = new QHBoxLayout(frame);
  l->addWidget(lstNames, 1);
  l->addWidget(lstSizes);
  l->addLayout(checks);
  return frame;
}

void FontsDialog::fillColours() {
  for (const ThreadChoice& t : m_threads)
    ColorCombo1->addItem(swatch(t.colour), t.number + ' ' + t.name);
  // A current thread beyond the palette (it shrank under it) shows the last.
  if (!m_threads.empty())
    ColorCombo1->setCurrentIndex(
        std::clamp(int(m_currentColour) - 1, 0, int(m_threads.size()) - 1));
}

// Arial, or where it is not installed the family the system draws plain
// sans-serif text with, rather than whichever font happens to sort third.
int FontsDialog::preferredFontEntry() const {
  const int arial = lstNames->indexOf(QStringLiteral("Arial"));
  if (arial >= 0) return arial;
  QFont sans(QStringLiteral("sans-serif"));
  sans.setStyleHint(QFont::SansSerif);
  // indexOf matches whole names regardless of case, and QFontInfo gives the family the sans-serif
  // request actually resolves to.
  const int system = lstNames->indexOf(QFontInfo(sans).family());
  if (system >= 0) return system;
  // With an empty list this is -1, which preselect passes on as no current row.
  return std::min(FallbackFontEntry, lstNames->count() - 1);
}

void FontsDialog::preselect() {
  const int entry = preferredFontEntry();
  lstNames->setCurrentRow(entry);
  if (entry >= 0) lstNames->scrollToItem(lstNames->item(entry));
  lstSizes->setCurrentRow(DefaultSizeEntry);
  txtText->setText(tr("Sample"));
}

int FontsDialog::sampleSize() const {
  bool ok = false;
  const int size = lstSizes->currentItem() ? lstSizes->currentItem()->text().toInt(&ok) : 0;
  // With no current size, or text that is not a positive number, the preview uses 8 points.
  return ok && size > 0 ? size : 8;
}

void FontsDialog::updateSample() {
  // List gives an empty name for row -1.
  QFont f(lstNames->List(lstNames->currentRow()));
  f.setPointSize(sampleSize());
  f.setBold(chkBold->isChecked());
  f.setItalic(chkItalic->isChecked());
  f.setUnderline(chkUnderline->isChecked());
  lblSample->setFont(f);
  lblSample->setText(txtText->text());
  QPalette p = lblSample->palette();
  // The preview colour is Color, as passed in or as chooseColour last set it.
  p.setColor(QPalette::WindowText, qtColour(Color));
  lblSample->setPalette(p);
}

void FontsDialog::chooseColour(int entry) {
  // A cleared combo reports -1, and such an index changes nothing.
  if (entry < 0 || entry >= int(m_threads.size())) return;
  Color = m_threads[size_t(entry)].colour;
  // The combo index is 0-based, while thread numbers are 1-based.
  m_currentColour = int16_t(entry + 1);
  updateSample();
}

void FontsDialog::accept() {
  // Without threads OK falls back to reject, which also restores the current thread.
  if (m_threads.empty()) return reject();
  Result = 1;
  xText = txtText->text() + QStringLiteral("  ");
  // Name and size come from the preview's font, so they match what the user saw; the point size is
  // rounded to a whole number.
  xFontName = lblSample->font().family();
  xFontsize = int(std::nearbyint(lblSample->font().pointSizeF()));
  xFontBold = chkBold->isChecked();
  xFontItalic = chkItalic->isChecked();
  xFontUnderline = chkUnderline->isChecked();
  QDialog::accept();
}

void FontsDialog::reject() {
  Result = 2;
  // Undoes every thread change chooseColour made while the dialog was open.
  m_currentColour = m_colourBefore;
  QDialog::reject();
}

}  // namespace wz::motifs
