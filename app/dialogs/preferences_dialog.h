// frmPreferences: the program's own preferences, for now the number of undo
// levels. The caller shows it through the prompter and reads the value when
// it was accepted.
#pragma once

#include <QDialog>
#include <optional>

class QSpinBox;

namespace wz {

class PreferencesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PreferencesDialog(int undoLevels, QWidget* parent = nullptr);

  int undoLevels() const;

  QSpinBox* txtUndoLevels;
};

// Shows the preferences with the levels in use; the levels chosen, or
// nothing when cancelled.
std::optional<int> askUndoLevels(int current, QWidget* parent);

}  // namespace wz
