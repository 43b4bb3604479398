#include "prompter.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

#include "scripted_prompter.h"

namespace wz {

namespace {

QMessageBox::Icon boxIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

MsgAnswer answerOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    case QMessageBox::Cancel:
      return MsgAnswer::Cancel;
    default:
      return MsgAnswer::Ok;
  }
}

class QtPrompter : public Prompter {
 public:
  MsgAnswer message(const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons) override {
    QMessageBox box(boxIcon(icon), title, text, boxButtons(buttons), QApplication::activeWindow());
    return answerOf(box.exec());
  }
};

std::unique_ptr<Prompter> initialPrompter() {
  const QString script = qEnvironmentVariable("WZSTUDIO_SCRIPT");
  if (script.isEmpty()) return std::make_unique<QtPrompter>();
  return std::make_unique<ScriptedPrompter>(readScript(script),
                                            qEnvironmentVariable("WZSTUDIO_SCRIPT_LOG"));
}

std::unique_ptr<Prompter>& current() {
  static std::unique_ptr<Prompter> p = initialPrompter();
  return p;
}

}  // namespace

int Prompter::showModal(QDialog& dialog) { return dialog.exec(); }

std::optional<QString> Prompter::chooseFile(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> Prompter::input(const QString& prompt, const QString& title) {
  bool ok = false;
  const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                             QLineEdit::Normal, {}, &ok);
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
