// The wizard's four tabs as the user sees them.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "image_view.h"
#include "import_studio.h"
#include "numeric_keys.h"

namespace wz {

namespace {

// Builds the wizard's four tabs and creates every widget the dialog's public pointers name, most
// with an object name that the constructor's screen-reader naming matches. page() adds a tab with
// its heading over a vertical layout, and the builders then fill it. Tabs 1 to 3 wrap their
// content in viewHolder so the shared picture view can be moved in beside it. The builders must
// run in tab order, because viewHolder files each holder under the index of the tab last added.
QLabel* heading(const QString& text) {
  auto* label = new QLabel(text);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(15.75);
  label->setFont(font);
  return label;
}

QLineEdit* numberField(const QString& name, int maxLength, bool allowPoint) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  // The lengths fit the ranges: three digits for stitch counts up to 999, cloth counts up to 80
  // and threads up to 90, and four for inches with a point, such as "71.4".
  field->setMaxLength(maxLength);
  field->setFixedWidth(48);
  // Decimal points are allowed only where allowPoint is true, which is only in the inch fields.
  acceptOnlyNumbers(field, allowPoint);
  return field;
}

QPushButton* sourceButton(const QString& name, const QString& text) {
  QPushButton* button = namedButton(name, text);
  // The large minimum size makes the four sources a two-by-two grid of big targets.
  button->setMinimumSize(150, 70);
  return button;
}

QWidget* page(QTabWidget* tabs, const QString& tab, const QString& caption) {
  auto* widget = new QWidget;
  auto* layout = new QVBoxLayout(widget);
  layout->addWidget(heading(caption));
  tabs->addTab(widget, tab);
  return widget;
}

}  // namespace

void ImportStudio::buildSourceTab() {
  // Tab 0 gets no view holder, so the picture view is hidden while it is current.
  QWidget* p = page(SSTab1, tr("Source"), tr("Where will the image come from?"));
  auto* grid = new QGridLayout;
  btnScan = sourceButton(QStringLiteral("btnScan"), tr("Scanner/TWAIN"));
  btnClip = sourceButton(QStringLiteral("btnClip"), tr("ClipBoard"));
  btnDisk = sourceButton(QStringLiteral("btnDisk"), tr("Hard Drive / Disk"));
  btnole = sourceButton(QStringLiteral("btnole"), tr("Other Program"));
  grid->addWidget(btnScan, 0, 0);
  grid->addWidget(btnClip, 0, 1);
  grid->addWidget(btnDisk, 1, 0);
  grid->addWidget(btnole, 1, 1);
  // The cast relies on page() having given the tab a QVBoxLayout.
  auto* layout = static_cast<QVBoxLayout*>(p->layout());
  layout->addLayout(grid);
  layout->addStretch();
}

// The view sits beside the content of tabs 1 to 3; it moves with the tab.
QWidget* ImportStudio::viewHolder(QWidget* content) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  // Zero margins keep the content and the view flush with the tab's own layout.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
  // count() - 1 is the tab page() just added, so viewHolder must follow page() in the same
  // builder. Tab 0 gets none, and m_holders[0] stays null.
  m_holders[SSTab1->count() - 1] = row;
  return row;
}

void ImportStudio::buildAdjustTab() {
  QWidget* p = page(SSTab1, tr("Correct"), tr("Do you want to 'correct' the image?"));
  auto* adjust = new QGroupBox(tr("Adjust"));
  auto* rows = new QGridLayout(adjust);
  // Fills the two button pointers by reference: minus on the left, the label centred, and plus on
  // the right of row r.
  const auto row = [rows](int r, QPushButton*& minus, const char* minusName, QPushButton*& plus,
                          const char* plusName, const QString& label) {
    minus = namedButton(QString::fromLatin1(minusName), QStringLiteral("[ -- ]"));
    plus = namedButton(QString::fromLatin1(plusName), QStringLiteral("[ + ]"));
    rows->addWidget(minus, r, 0);
    rows->addWidget(new QLabel(label), r, 1, Qt::AlignCenter);
    rows->addWidget(plus, r, 2);
  };
  row(0, btnContMinus, "btnContMinus", btnContPlus, "btnContPlus", tr("Contrast"));
  row(1, btnBrightMinus, "btnBrightMinus", btnBrightPlus, "btnBrightPlus", tr("Brightness"));
  row(2, btnSoften, "btnSoften", btnSharp, "btnSharp", tr("Sharpness"));
  row(3, btnGammaMinus, "btnGammaMinus", btnGammaPlus, "btnGammaPlus", tr("Gamma"));
  auto* actions = new QGroupBox(tr("Actions"));
  auto* grid = new QGridLayout(actions);
  btnMirror = namedButton(QStringLiteral("btnMirror"), tr("Mirror"));
  btnFlip = namedButton(QStringLiteral("btnFlip"), tr("Flip"));
  btnRotate = namedButton(QStringLiteral("btnRotate"), tr("Rotate"));
  btnSepia = namedButton(QStringLiteral("btnSepia"), tr("Sepia Tone"));
  btnReset = namedButton(QStringLiteral("btnReset"), tr("Reset"));
  // The taller Reset button spans both action rows beside the other four.
  btnReset->setMinimumHeight(90);
  grid->addWidget(btnMirror, 0, 0);
  grid->addWidget(btnFlip, 0, 1);
  grid->addWidget(btnRotate, 1, 0);
  grid->addWidget(btnSepia, 1, 1);
  grid->addWidget(btnReset, 0, 2, 2, 1);
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->addWidget(adjust);
  layout->addWidget(actions);
  layout->addStretch();
  p->layout()->addWidget(viewHolder(column));
}

void ImportStudio::buildSizeTab() {
  QWidget* p = page(SSTab1, tr("Size"), tr("What size of chart do you want?"));
  auto* stretch = new QGroupBox(tr("Stretch the image so that it :"));
  auto* options = new QVBoxLayout(stretch);
  // The first choice sets keepProportions in the conversion options and is checked by default.
  optStretch[0] = new QRadioButton(tr("Changes only in size..."));
  optStretch[1] = new QRadioButton(tr("Changes size and shape..."));
  for (int i = 0; i < 2; ++i) {
    optStretch[i]->setObjectName(QStringLiteral("optStretch(%1)").arg(i));
    options->addWidget(optStretch[i]);
  }
  optStretch[0]->setChecked(true);

  auto* piece = new QGroupBox(tr("Making a finished piece which measures : "));
  auto* grid = new QGridLayout(piece);
  txtStitchX = numberField(QStringLiteral("txtStitchX"), 3, false);
  txtStitchY = numberField(QStringLiteral("txtStitchY"), 3, false);
  txtInchX = numberField(QStringLiteral("txtInchX"), 4, true);
  txtInchY = numberField(QStringLiteral("txtInchY"), 4, true);
  txtHPI = numberField(QStringLiteral("txtHPI"), 3, false);
  cmbMargin = new QComboBox;
  cmbMargin->setObjectName(QStringLiteral("cmbMargin"));
  // These six items are kept in step with MarginCells; their positions, not their text, are stored
  // and converted.
  cmbMargin->addItems({"0", "1", "2", "3", "5", "10"});
  grid->addWidget(new QLabel(tr("Stitches:")), 0, 0);
  grid->addWidget(txtStitchX, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("x")), 0, 2);
  grid->addWidget(txtStitchY, 0, 3);
  grid->addWidget(new QLabel(tr("Inches:")), 1, 0);
  grid->addWidget(txtInchX, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("x")), 1, 2);
  grid->addWidget(txtInchY, 1, 3);
  grid->addWidget(new QLabel(tr("at")), 2, 0);
  grid->addWidget(txtHPI, 2, 1);
  grid->addWidget(new QLabel(tr("stitches per - inch")), 2, 2, 1, 3);
  grid->addWidget(new QLabel(tr("leaving")), 3, 0);
  grid->addWidget(cmbMargin, 3, 1);
  grid->addWidget(new QLabel(tr("squares margin.")), 3, 2, 1, 3);
  // Filled by takePicture with the original picture size.
  lblOriginal = new QLabel;
  lblOriginal->setObjectName(QStringLiteral("lblOriginal"));

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->addWidget(stretch);
  layout->addWidget(piece);
  layout->addWidget(lblOriginal);
  layout->addStretch();
  p->layout()->addWidget(viewHolder(column));
}

void ImportStudio::buildThreadTab() {
  QWidget* p = page(SSTab1, tr("Threads"), tr("How many threads do you want?"));
  auto* count = new QGroupBox(tr("Convert the image using no more than : "));
  auto* countRow = new QHBoxLayout(count);
  txtThreadCount = numberField(QStringLiteral("txtThreadCount"), 3, false);
  countRow->addWidget(txtThreadCount);
  countRow->addWidget(new QLabel(tr("threads")));
  // The label states the limit that setColors enforces.
  countRow->addWidget(new QLabel(tr("(90 maximum)")));
  countRow->addStretch();

  auto* source = new QGroupBox(tr("Using colours from :  "));
  auto* sourceLayout = new QVBoxLayout(source);
  lstThreadType = new QListWidget;
  lstThreadType->setObjectName(QStringLiteral("lstThreadType"));
  // List positions are the thread type: 0 is the design's palette and 1 to 9 are the catalogues,
  // matching the 0..9 range setThreadType clamps to. The stored setting and the Design's
  // candidates both use these positions, so reordering the list changes what they mean.
  lstThreadType->addItems({tr("The current palette ONLY"), "DMC", "Anchor", "Madeira", "Coates",
                           "Appleton Wools", "Paterna Wools", "DMC Wools", "Mill Hill Beads",
                           "Anchor Tapisserie Wools"});
  sourceLayout->addWidget(lstThreadType);

  auto* resize = new QGroupBox(tr("Resize Option :  "));
  auto* resizeLayout = new QVBoxLayout(resize);
  optDither = new QCheckBox(tr("Dither when resizing"));
  optDither->setObjectName(QStringLiteral("optDither"));
  // Dithering is on unless the user clears it; options() passes the box's state as it is.
  optDither->setChecked(true);
  resizeLayout->addWidget(optDither);

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->addWidget(count);
  layout->addWidget(source);
  layout->addWidget(resize);
  p->layout()->addWidget(viewHolder(column));
}

}  // namespace wz
