// A prompter that answers from a script and records what it was shown.
//
// A script is text, one line an answer, each kind taken in order by the
// next window of its kind:
//   Yes | No | Ok | Cancel      the next message box or question
//   file PATH | file cancel     the next file chooser (a relative PATH is
//                               taken in the chooser's folder)
//   input TEXT                  the next input box
//   menu NAME | menu cancel     the next pop-up menu: triggers its entry
//                               (or a sub-menu's) of that object name
//   set NAME TEXT               a field of the next modal window or chooser,
//                               or a slider's position
//   tick NAME on|off            a check box or option button
//   tick LIST ENTRY on|off      an entry of a check list, by its text, its
//                               thread number ("DMC    310") or its row
//   pick NAME ENTRY             a list or combo entry, by its text or number
//   press NAME                  a button; ends that window's lines
// Window lines (set, tick, pick, press) go to the next modal window or
// chooser shown, up to and including the first press; a window left open
// after them is accepted as it stands. With no answer left, a message box
// gets its first button, a chooser, an input box and a pop-up menu are
// cancelled.
#pragma once

#include <QStringList>
#include <deque>

class QWidget;

#include "prompter.h"

namespace wz {

struct ShownMessage {
  QString text;
  QString title;
  MsgIcon icon;
  MsgButtons buttons;
};

// One window line: what to do to which control.
struct WindowAction {
  enum Kind { Set, Tick, Pick, Press } kind;
  QString control;
  QString value;
};

struct Script {
  std::deque<MsgAnswer> answers;
  std::deque<std::optional<QString>> files;  // nothing: cancel
  std::deque<QString> typed;
  std::deque<WindowAction> actions;
  std::deque<std::optional<QString>> menuEntries;  // nothing: dismiss
};

class ScriptedPrompter : public Prompter {
 public:
  explicit ScriptedPrompter(std::deque<MsgAnswer> answers = {}, QString logFile = {});
  ScriptedPrompter(Script script, QString logFile);
  MsgAnswer message(const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons) override;

  int showModal(QDialog& dialog) override;
  std::optional<QString> chooseFile(QFileDialog& dialog) override;
  std::optional<QString> input(const QString& prompt, const QString& title) override;
  std::optional<QString> popUpMenu(QMenu& menu, const QPoint& globalPosition) override;

  void answer(MsgAnswer a) { m_script.answers.push_back(a); }
  void type(const QString& text) { m_script.typed.push_back(text); }
  void chooseNext(std::optional<QString> path) { m_script.files.push_back(std::move(path)); }
  void act(WindowAction action) { m_script.actions.push_back(std::move(action)); }
  void chooseMenuEntry(std::optional<QString> name) {
    m_script.menuEntries.push_back(std::move(name));
  }

  const std::vector<ShownMessage>& shown() const { return m_shown; }
  const QStringList& dialogs() const { return m_dialogs; }
  const QStringList& prompts() const { return m_prompts; }
  // The titles of the choosers answered, in order.
  const QStringList& choosers() const { return m_choosers; }
  // The object names of the pop-up menus answered, in order.
  const QStringList& menus() const { return m_menus; }

 private:
  // The next window's lines: up to and including the first press.
  std::deque<WindowAction> takeWindowLines();
  // Applies them to `window`; a line naming a control the window does not
  // have is logged and the rest still applied.
  void applyActions(QWidget& window, const std::deque<WindowAction>& lines);
  void log(const QString& line);

  Script m_script;
  QString m_logFile;
  std::vector<ShownMessage> m_shown;
  QStringList m_dialogs;
  QStringList m_prompts;
  QStringList m_choosers;
  QStringList m_menus;
};

// Reads a script file; unknown lines are skipped.
Script readScript(const QString& file);
Script parseScript(const QString& text);
QString iconName(MsgIcon icon);

}  // namespace wz
