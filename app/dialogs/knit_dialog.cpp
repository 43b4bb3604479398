/*
 * Asks for the knitter's tension as two stitch counts and turns them into the factor the chart is
 * stretched by. The constructor builds two two-character number fields, preset to 10 across and 16
 * up, in a group box under the explanation. OK runs accept(), which reads both fields through
 * count() and passes them to knitRatio(). It then either shows the refusal and stays open, or
 * stores the ratio, marks the result Converted and closes. Nothing else here changes m_Modalresult
 * or m_ratio, so any other way of closing leaves NotConverted and 1.
 */
#include "knit_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "accessible_names.h"
#include "dialog_buttons.h"
#include "numeric_keys.h"
#include "prompter.h"
#include "settings_names.h"

namespace wz {

namespace {

// Marked for translation only; tr() at the constructor translates it under the same context, so
// the context string must stay equal to the class name.
const char* const Explanation = QT_TRANSLATE_NOOP(
    "wz::KnitDialog",
    "Please input the number of stitches you are producing in every 4 inches, horizontally & "
    "vertically. The program will use this to work out the correct amount to 'stretch' the "
    "chart.");

const char* const UpBelowAcross = QT_TRANSLATE_NOOP(
    "wz::KnitDialog",
    "Studio can only process tensions where\nthe 'UP' stitch count is greater than the\n'ACROSS' "
    "stitch count.");

QLineEdit* countField(const QString& name, const QString& text) {
  auto* field = new QLineEdit(text);
  field->setObjectName(name);
  // Two characters cap a count at 99.
  field->setMaxLength(2);
  field->setFixedWidth(40);
  acceptOnlyNumbers(field, false);
  return field;
}

// A blank field counts as 0.
int count(const QLineEdit* field) {
  // The text is read as a decimal and rounded to a whole count, so "12" gives 12.
  return static_cast<int>(std::nearbyint(settings::decimalValue(field->text())));
}

}  // namespace

std::optional<float> knitRatio(int up, int across) {
  // Equal counts pass and give 1. A count below across, such as 8 up and 10 across, gives nothing.
  if (up < across) return std::nullopt;
  // A blank field reads as 0, and this keeps it from dividing by zero: 5 up with 0 across gives 5
  // / 1 = 5.
  const auto counted = [](int n) { return static_cast<float>(n > 0 ? n : 1); };
  return counted(up) / counted(across);
}

KnitDialog::KnitDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmKnit");
  setWindowTitle(tr("Convert for Knitting"));
  // Accepted untouched, these defaults give 16 / 10 = 1.6.
  txtAcross = countField("txtAcross", QStringLiteral("10"));
  txtUp = countField("txtUp", QStringLiteral("16"));

  auto* explanation = new QLabel(tr(Explanation));
  explanation->setObjectName("lblExplain");
  explanation->setWordWrap(true);
  explanation->setFixedWidth(300);
  auto* frame = new QGroupBox(tr("Tension"));
  frame->setObjectName("fraTension");
  auto* grid = new QGridLayout(frame);
  grid->addWidget(explanation, 0, 0, 1, 2);
  grid->addWidget(new QLabel(tr("Stitches per 4 inches across")), 1, 0);
  grid->addWidget(txtAcross, 1, 1);
  grid->addWidget(new QLabel(tr("Stitches per 4 inches up")), 2, 0);
  grid->addWidget(txtUp, 2, 1);

  cmdOK = namedButton("cmdOK", tr("OK"));
  cmdCancel = namedButton("cmdCancel", tr("Cancel"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(okCancelRow(*this, cmdOK, cmdCancel));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The keys are the object names set in countField, so renaming a field there must be matched
  // here.
  nameForScreenReaders(*this, {{"txtAcross", tr("Stitches per 4 inches across")},
                               {"txtUp", tr("Stitches per 4 inches up")}});
}

void KnitDialog::accept() {
  // Up goes first, as knitRatio takes up then across.
  const std::optional<float> ratio = knitRatio(count(txtUp), count(txtAcross));
  if (!ratio) {
    showMessage(tr(UpBelowAcross), MsgIcon::Critical);
    // Returning before QDialog::accept keeps the dialog open for a corrected count.
    return;
  }
  m_ratio = *ratio;
  // Both values are set before QDialog::accept, so the caller sees them as soon as the modal loop
  // ends.
  m_Modalresult = Converted;
  QDialog::accept();
}

}  // namespace wz
