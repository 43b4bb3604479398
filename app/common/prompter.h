// The one seam through which the program shows message boxes and asks
// questions, so that tests can answer them.
//
// The program uses prompter(); by default it shows real Qt message boxes,
// dialogs and file choosers, owned by the active window. Tests install their
// own with setPrompter(). A program started with WZSTUDIO_SCRIPT set reads
// its answers from that file (see scripted_prompter.h) and, with
// WZSTUDIO_SCRIPT_LOG set, appends every message, chooser and dialog it
// answered to that file.
#pragma once

#include <QString>

class QDialog;
class QFileDialog;
class QMenu;
class QPoint;
#include <memory>
#include <optional>

namespace wz {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// The title that message boxes carry unless told otherwise.
inline const QString DefaultTitle = QStringLiteral("Weftanza 'Studio'");

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual MsgAnswer message(const QString& text, const QString& title, MsgIcon icon,
                            MsgButtons buttons) = 0;
  // Shows a modal dialog; returns its result code. A scripted prompter
  // accepts it at once, as it stands.
  virtual int showModal(QDialog& dialog);
  // Runs a file chooser; the chosen path, or nothing when cancelled.
  virtual std::optional<QString> chooseFile(QFileDialog& dialog);
  // An input box; nothing when cancelled.
  virtual std::optional<QString> input(const QString& prompt, const QString& title);
  // Pops up a menu at a screen position and waits until it closes. The
  // entry chosen has been triggered by then (its command has run); returns
  // that entry's object name, or nothing when the menu was dismissed.
  virtual std::optional<QString> popUpMenu(QMenu& menu, const QPoint& globalPosition);
};

Prompter& prompter();
// The seam a run starts with: the scripted one when WZSTUDIO_SCRIPT names a
// script, else real message boxes.
std::unique_ptr<Prompter> startingPrompter();
// Replaces the seam; returns the previous one (tests restore it).
std::unique_ptr<Prompter> setPrompter(std::unique_ptr<Prompter> p);

// The usual OK box.
void showMessage(const QString& text, MsgIcon icon = MsgIcon::None,
                 const QString& title = DefaultTitle);

}  // namespace wz
