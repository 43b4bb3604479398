/*
 * Chooses the prompter a run starts with and supplies the one that shows real Qt message boxes,
 * translating the program's icons, button sets and answers to and from QMessageBox's own.
 */
#include <QApplication>
#include <QMessageBox>

#include "prompter.h"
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
      // Exclamation is shown with Qt's warning icon.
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
    // Ok and any other button code come back as Ok.
    default:
      return MsgAnswer::Ok;
  }
}

// Real message boxes, owned by the active window.
class QtPrompter : public Prompter {
 public:
  MsgAnswer message(const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons) override {
    // Parented to the active window, so the box is modal over it; with no active window it has no
    // parent.
    QMessageBox box(boxIcon(icon), title, text, boxButtons(buttons), QApplication::activeWindow());
    return answerOf(box.exec());
  }
};

}  // namespace

std::unique_ptr<Prompter> startingPrompter() {
  const QString script = qEnvironmentVariable("WZSTUDIO_SCRIPT");
  // An unset variable and an empty one both mean real boxes.
  if (script.isEmpty()) return std::make_unique<QtPrompter>();
  // An unset or empty log variable gives an empty log name, so nothing is logged.
  return std::make_unique<ScriptedPrompter>(readScript(script),
                                            qEnvironmentVariable("WZSTUDIO_SCRIPT_LOG"));
}

}  // namespace wz
