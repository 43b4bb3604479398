/*
 * Lets the user choose the number of undo levels in a spin box limited to 1..100, beside a note on
 * what 1 and larger values mean. askUndoLevels() builds the dialog on the stack with the levels in
 * use, shows it modally through the prompter and returns the spin box value only when the result
 * is Accepted.
 */
#include "preferences_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "prompter.h"

namespace wz {

PreferencesDialog::PreferencesDialog(int undoLevels, QWidget* parent) : QDialog(parent) {
  setObjectName("frmPreferences");
  setWindowTitle(tr("Preferences"));
  txtUndoLevels = new QSpinBox;
  txtUndoLevels->setObjectName("txtUndoLevels");
  txtUndoLevels->setRange(1, 100);
  // The range is set first, so QSpinBox clamps a current value outside it: 0 shows as 1.
  txtUndoLevels->setValue(undoLevels);
  auto* note =
      new QLabel(tr("With 1, Undo returns to the state before the last change and Redo to the "
                    "state before the Undo. With more, Undo and Redo step through that many "
                    "changes."));
  note->setWordWrap(true);
  note->setFixedWidth(300);
  auto* form = new QFormLayout;
  form->addRow(tr("Undo levels"), txtUndoLevels);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addLayout(
      okCancelRow(*this, namedButton("cmdOK", tr("OK")), namedButton("cmdCancel", tr("Cancel"))));
  // The size is fixed once the whole layout exists, so the dialog cannot be resized.
  setFixedSize(sizeHint());
}

int PreferencesDialog::undoLevels() const { return txtUndoLevels->value(); }

std::optional<int> askUndoLevels(int current, QWidget* parent) {
  PreferencesDialog dialog(current, parent);
  if (prompter().showModal(dialog) != QDialog::Accepted) return std::nullopt;
  // The dialog still lives on the stack after closing, so its value can be read here.
  return dialog.undoLevels();
}

}  // namespace wz
