/*
 * Builds the colour search-and-replace dialog: two lists filled from the palette, a search box
 * that moves the replacement list, and a list of the stitch kinds to change. Row i of each list is
 * palette entry i, with row 0 the cloth, so source() and dest() hand the selected rows on as
 * colour numbers. kinds() maps the Apply To row onto StitchKinds. Captions come from the message
 * file where it has them. The constructor must build both frames before it selects rows, since
 * ccSource, ccDest and Combo1 are created inside actionFrame() and applyToFrame().
 */
#include "search_replace.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "accessible_names.h"
#include "dialog_buttons.h"
#include "message_file.h"
#include "palette.h"
#include "platform/rgb.h"

namespace wz {

namespace {

QIcon swatch(int32_t colour) {
  QPixmap p(16, 12);
  // Only the low 24 bits are passed on as the colour.
  p.fill(platform::toQColor(colour & 0xFFFFFF));
  return QIcon(p);
}

// Position i is palette entry i, so a selected position is a palette index.
QComboBox* paletteList(const QString& name) {
  auto* list = new QComboBox;
  list->setObjectName(name);
  const design::Palette& palette = design::palette();
  // The cloth takes row 0, so the loop from 1 keeps each row equal to its palette index, giving
  // count() + 1 rows in all.
  list->addItem(swatch(palette.clothColour()), SearchReplaceDialog::tr("Cloth"));
  for (int i = 1; i <= palette.count(); ++i)
    list->addItem(swatch(palette.colour(i)), palette.number(i) + ' ' + palette.name(i));
  return list;
}

QLabel* named(const QString& name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  return label;
}

// A message from the message file, or the dialog's own caption when the
// file lacks it.
QString caption(int message, const QString& own) {
  const QString text = msg(message);
  // An empty text counts as missing.
  return text.isEmpty() ? own : text;
}

}  // namespace

SearchReplaceDialog::SearchReplaceDialog(int currentColour, QWidget* parent) : QDialog(parent) {
  setObjectName("frmSearch");
  setWindowTitle(tr("Search and Replace"));
  // With CustomizeWindowHint, only the title hint is listed, so the other title-bar buttons are
  // left out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QFont bold = font();
  // The bold 8-point font set on the dialog propagates to every child widget.
  bold.setPointSize(8);
  bold.setBold(true);
  setFont(bold);

  auto* ok = namedButton("Command1", tr("&OK"));
  auto* cancel = namedButton("btnCancel", caption(106, tr("&Cancel")));
  QHBoxLayout* buttons = okCancelRow(*this, ok, cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(actionFrame());
  layout->addWidget(applyToFrame());
  layout->addLayout(buttons);

  // A colour outside the list, such as -1 or one past the palette, falls back to row 0, the cloth.
  ccSource->setCurrentIndex(currentColour >= 0 && currentColour < ccSource->count() ? currentColour
                                                                                    : 0);
  // The replacement starts on the cloth, and replacing by the cloth removes the source colour's
  // stitches.
  ccDest->setCurrentIndex(0);
  nameForScreenReaders(*this, {{"ccSource", tr("Replace this colour:")},
                               {"ccDest", tr("..with this colour:")},
                               {"txtfind", tr("Search for description that contains:")},
                               {"Combo1", tr("Apply To:")}});
}

QWidget* SearchReplaceDialog::actionFrame() {
  auto* frame = new QGroupBox(tr("Action: "));
  frame->setObjectName("Panel3D1");
  ccSource = paletteList("ccSource");
  ccDest = paletteList("ccDest");
  txtfind = new QLineEdit;
  txtfind->setObjectName("txtfind");
  txtfind->setToolTip(
      tr("Enter here either a number or a word: eg 911 or Green, and the first match will appear"));
  // Each keystroke reruns the search.
  connect(txtfind, &QLineEdit::textChanged, this, &SearchReplaceDialog::findReplacement);

  auto* column = new QVBoxLayout(frame);
  column->addWidget(named("lblreplace", caption(147, tr("Replace this colour:"))));
  column->addWidget(ccSource);
  column->addWidget(named("lblwiththis", caption(148, tr("..with this colour:"))));
  column->addWidget(ccDest);
  column->addWidget(named("Label1", tr("Search for description that contains:")));
  column->addWidget(txtfind);
  return frame;
}

QWidget* SearchReplaceDialog::applyToFrame() {
  auto* frame = new QGroupBox(tr("Apply To:"));
  frame->setObjectName("Frame1");
  Combo1 = new QComboBox;
  Combo1->setObjectName("Combo1");
  // The order must follow the StitchKinds numbering, since kinds() casts the row straight to it.
  Combo1->addItems({tr("All kinds of stitches"), tr("Full & half stitches only"),
                    tr("Backstitches only"), tr("French Knots & Beads only")});
  Combo1->setCurrentIndex(0);
  (new QVBoxLayout(frame))->addWidget(Combo1);
  return frame;
}

void SearchReplaceDialog::setArea(const ReplaceArea& a) {
  // Setting the bounds also turns on bArea, so the caller's replacement keeps to the area.
  bArea = true;
  mX1 = a.left;
  mx2 = a.right;
  my1 = a.top;
  my2 = a.bottom;
}

int16_t SearchReplaceDialog::source() const {
  // currentIndex() is -1 with no selection; max turns that into 0, the cloth.
  return static_cast<int16_t>(std::max(ccSource->currentIndex(), 0));
}

int16_t SearchReplaceDialog::dest() const {
  return static_cast<int16_t>(std::max(ccDest->currentIndex(), 0));
}

StitchKinds SearchReplaceDialog::kinds() const {
  // The clamp keeps the cast within the four enum values.
  return static_cast<StitchKinds>(std::clamp(Combo1->currentIndex(), 0, 3));
}

void SearchReplaceDialog::findReplacement(const QString& text) {
  // Both sides are upper-cased and the typed text is trimmed, so " green" matches a row named
  // "Green".
  const QString wanted = text.trimmed().toUpper();
  if (wanted.isEmpty()) {
    ccDest->setCurrentIndex(0);
    return;
  }
  // The search starts at row 0, the cloth caption, so text found in it selects the cloth before
  // any thread.
  for (int i = 0; i < ccDest->count(); ++i) {
    if (ccDest->itemText(i).toUpper().contains(wanted)) {
      ccDest->setCurrentIndex(i);
      return;
    }
  }
}

}  // namespace wz
