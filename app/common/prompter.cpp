/*
 * Holds the program's one prompter and gives the default Qt behaviour for dialogs, file choosers,
 * input boxes and pop-up menus; each prompter shows message boxes in its own way. The prompter is
 * created on first use and may be swapped out.
 */
#include "prompter.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>

namespace wz {

namespace {

std::unique_ptr<Prompter>& current() {
  // Made on the first call, so the environment is read only then.
  static std::unique_ptr<Prompter> p = startingPrompter();
  return p;
}

}  // namespace

int Prompter::showModal(QDialog& dialog) { return dialog.exec(); }

std::optional<QString> Prompter::chooseFile(QFileDialog& dialog) {
  // A chooser accepted with no file selected counts as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> Prompter::input(const QString& prompt, const QString& title) {
  bool ok = false;
  const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                             QLineEdit::Normal, {}, &ok);
  // Cancelling gives nothing, while OK on an empty field gives an empty string.
  return ok ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> Prompter::popUpMenu(QMenu& menu, const QPoint& globalPosition) {
  const QAction* chosen = menu.exec(globalPosition);
  return chosen ? std::optional<QString>(chosen->objectName()) : std::nullopt;
}

Prompter& prompter() { return *current(); }

std::unique_ptr<Prompter> setPrompter(std::unique_ptr<Prompter> p) {
  std::swap(current(), p);
  return p;
}

void showMessage(const QString& text, MsgIcon icon, const QString& title) {
  prompter().message(text, title, icon, MsgButtons::Ok);
}

}  // namespace wz
