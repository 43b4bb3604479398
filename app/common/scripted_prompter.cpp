/*
 * Answers the program's prompts from a parsed script instead of showing them, and records and logs
 * what it was asked. parseScript sorts the lines into one queue per kind of prompt, and each
 * prompt takes the front of its own queue, so the kinds never interfere. Window lines are handed
 * out in runs that end at a press, one run per modal window or chooser.
 */
#include "scripted_prompter.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QTextStream>

namespace wz {

namespace {

// With no scripted answer left, take the first button: what a user pressing
// Enter would get.
MsgAnswer defaultAnswer(MsgButtons buttons) {
  // Ok for Ok and OkCancel, Yes for YesNo and YesNoCancel.
  return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok
                                                                      : MsgAnswer::Yes;
}

QString answerName(MsgAnswer a) {
  switch (a) {
    case MsgAnswer::Yes:
      return "Yes";
    case MsgAnswer::No:
      return "No";
    case MsgAnswer::Cancel:
      return "Cancel";
    case MsgAnswer::Ok:
      break;
  }
  return "Ok";
}

// Fills a control with script text the way typing would; false for a control of any other kind,
// which the caller logs as a missing control.
bool setText(QWidget* w, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(text);
    // setText alone does not emit editingFinished, and fields may act on that signal only.
    emit edit->editingFinished();
  } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
    spin->setValue(text.toInt());
  } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
    slider->setValue(text.toInt());
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setPlainText(text);
  } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
    rich->setPlainText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) {
    combo->setEditText(text);
  } else {
    return false;
  }
  return true;
}

// Selects by exact text first, then by the entry read as a row, and returns whether an entry is
// current afterwards: "3" picks an entry titled "3" if there is one, else row 3.
bool pick(QWidget* w, const QString& entry) {
  bool isNumber = false;
  const int number = entry.toInt(&isNumber);
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    const int i = combo->findText(entry);
    combo->setCurrentIndex(i >= 0 ? i : isNumber ? number : -1);
    return combo->currentIndex() >= 0;
  }
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    const auto found = list->findItems(entry, Qt::MatchExactly);
    list->setCurrentRow(!found.isEmpty() ? list->row(found.first()) : isNumber ? number : -1);
    return list->currentRow() >= 0;
  }
  return false;
}

// "tick LIST ENTRY on|off" ticks an entry of a check list, found by its
// text, its thread number (the first 11 characters, blanks removed) or its
// row.
bool tickEntry(QListWidget& list, const QString& value) {
  // The last blank splits the value, so an entry may hold blanks: "DMC 310 on" ticks the entry
  // "DMC 310".
  const qsizetype gap = value.lastIndexOf(' ');
  if (gap < 0) return false;
  const QString entry = value.left(gap);
  QListWidgetItem* item = nullptr;
  for (int i = 0; i < list.count() && !item; ++i) {
    const QString text = list.item(i)->text();
    // A thread number is compared with the first 11 characters of the entry's text, with blanks at
    // their ends trimmed.
    if (text == entry || text.left(11).trimmed() == entry) item = list.item(i);
  }
  bool isNumber = false;
  const int row = entry.toInt(&isNumber);
  if (!item && isNumber) item = list.item(row);
  if (!item) return false;
  item->setCheckState(value.mid(gap + 1).toLower() == "on" ? Qt::Checked : Qt::Unchecked);
  return true;
}

// Looks the control up by object name among all the window's descendants; false when there is none
// or it cannot take that kind of line.
bool apply(QWidget& window, const WindowAction& a) {
  QWidget* w = window.findChild<QWidget*>(a.control);
  if (!w) return false;
  auto* button = qobject_cast<QAbstractButton*>(w);
  switch (a.kind) {
    case WindowAction::Set:
      return setText(w, a.value);
    case WindowAction::Pick:
      return pick(w, a.value);
    case WindowAction::Tick:
      if (auto* list = qobject_cast<QListWidget*>(w)) return tickEntry(*list, a.value);
      if (!button) return false;
      // Clicked only when its state must change, so the same signals fire as for a user's click.
      if (button->isChecked() != (a.value.toLower() == "on")) button->click();
      return true;
    case WindowAction::Press:
      if (!button) return false;
      button->click();
      return true;
  }
  return false;
}

// Splits what follows the keyword at its first blank: "set Width 120" gives Set, "Width", "120",
// and "press OK" gives Press, "OK" and an empty value.
std::optional<WindowAction> windowLine(const QString& word, const QString& rest) {
  static const QHash<QString, WindowAction::Kind> kinds = {{"set", WindowAction::Set},
                                                           {"tick", WindowAction::Tick},
                                                           {"pick", WindowAction::Pick},
                                                           {"press", WindowAction::Press}};
  if (!kinds.contains(word) || rest.isEmpty()) return std::nullopt;
  const qsizetype gap = rest.indexOf(' ');
  return WindowAction{kinds[word], gap < 0 ? rest : rest.left(gap),
                      gap < 0 ? QString() : rest.mid(gap + 1)};
}

// An entry of the menu or of one of its sub-menus, by object name.
QAction* menuEntry(const QMenu& menu, const QString& name) {
  // Depth-first in menu order: the first match met, at any depth, wins.
  for (QAction* a : menu.actions()) {
    if (a->objectName() == name && !a->isSeparator()) return a;
    if (a->menu())
      if (QAction* inner = menuEntry(*a->menu(), name)) return inner;
  }
  return nullptr;
}

}  // namespace

QString iconName(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical:
      return "critical";
    case MsgIcon::Question:
      return "question";
    case MsgIcon::Exclamation:
      return "exclamation";
    case MsgIcon::Information:
      return "information";
    case MsgIcon::None:
      break;
  }
  return "none";
}

ScriptedPrompter::ScriptedPrompter(std::deque<MsgAnswer> answers, QString logFile)
    : m_logFile(std::move(logFile)) {
  // Only message answers are given; every other queue starts empty.
  m_script.answers = std::move(answers);
}

ScriptedPrompter::ScriptedPrompter(Script script, QString logFile)
    : m_script(std::move(script)), m_logFile(std::move(logFile)) {}

MsgAnswer ScriptedPrompter::message(const QString& text, const QString& title, MsgIcon icon,
                                    MsgButtons buttons) {
  m_shown.push_back({text, title, icon, buttons});
  MsgAnswer a = defaultAnswer(buttons);
  if (!m_script.answers.empty()) {
    a = m_script.answers.front();
    m_script.answers.pop_front();
  }
  QString oneLine = text;
  // Newlines become \n so each message stays one log line, e.g. "question|Save|Save changes?|No".
  oneLine.replace('\n', "\\n");
  log(iconName(icon) + '|' + title + '|' + oneLine + '|' + answerName(a));
  return a;
}

std::deque<WindowAction> ScriptedPrompter::takeWindowLines() {
  std::deque<WindowAction> lines;
  while (!m_script.actions.empty()) {
    lines.push_back(m_script.actions.front());
    m_script.actions.pop_front();
    // A press ends the run; the lines after it are left for the next window.
    if (lines.back().kind == WindowAction::Press) break;
  }
  return lines;
}

void ScriptedPrompter::applyActions(QWidget& window, const std::deque<WindowAction>& lines) {
  for (const WindowAction& a : lines)
    if (!apply(window, a)) log(QStringLiteral("no control|") + a.control);
}

int ScriptedPrompter::showModal(QDialog& dialog) {
  m_dialogs << dialog.objectName();
  log(QStringLiteral("dialog|") + dialog.objectName());
  std::optional<int> result;
  // Catches the result when a line such as a press of Cancel closes the dialog; the lambda refers
  // to a local, so it is disconnected before returning.
  const auto done =
      QObject::connect(&dialog, &QDialog::finished, &dialog, [&result](int r) { result = r; });
  // The window's lines are its own even when, shown, it becomes the active
  // one and opens a chooser or another window before they reach it.
  const std::deque<WindowAction> lines = takeWindowLines();
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&dialog, &activate);
  // Qt fills a print dialog's list of printers, and its PDF entry, only as
  // the dialog is shown.
  if (dialog.inherits("QPrintDialog")) dialog.setVisible(true);
  applyActions(dialog, lines);
  QObject::disconnect(done);
  if (result) return *result;
  dialog.accept();
  return QDialog::Accepted;
}

std::optional<QString> ScriptedPrompter::chooseFile(QFileDialog& dialog) {
  m_choosers << dialog.windowTitle();
  // Window lines are applied before the path is read, so whatever they change in the chooser is in
  // place by then.
  applyActions(dialog, takeWindowLines());
  std::optional<QString> path;
  if (!m_script.files.empty()) {
    path = m_script.files.front();
    m_script.files.pop_front();
  }
  // A relative path is joined to the chooser's current folder: "rose.chart" with the chooser in
  // folder F becomes F/rose.chart.
  if (path && QDir::isRelativePath(*path)) path = dialog.directory().absoluteFilePath(*path);
  log(QStringLiteral("file|") + dialog.windowTitle() + '|' +
      path.value_or(QStringLiteral("cancel")));
  return path;
}

std::optional<QString> ScriptedPrompter::input(const QString& prompt, const QString& title) {
  m_prompts << prompt;
  log(QStringLiteral("input|") + title);
  // With no typed text left the box counts as cancelled; a bare "input" line answers with empty
  // text.
  if (m_script.typed.empty()) return std::nullopt;
  QString text = m_script.typed.front();
  m_script.typed.pop_front();
  return text;
}

// A disabled or missing entry cannot be clicked: the menu is dismissed.
std::optional<QString> ScriptedPrompter::popUpMenu(QMenu& menu, const QPoint&) {
  m_menus << menu.objectName();
  std::optional<QString> name;
  if (!m_script.menuEntries.empty()) {
    name = m_script.menuEntries.front();
    m_script.menuEntries.pop_front();
  }
  // As on the screen, the menu's owner hears it opening and may enable or
  // disable entries.
  emit menu.aboutToShow();
  // Looked up after aboutToShow, so the entry's enabled state is the one its owner just set.
  QAction* entry = name ? menuEntry(menu, *name) : nullptr;
  const bool chosen = entry && entry->isEnabled();
  // A named entry that is missing or disabled is logged before the menu is dismissed; "menu
  // cancel" logs only the cancel.
  if (name && !chosen) log(QStringLiteral("no entry|") + *name);
  log(QStringLiteral("menu|") + menu.objectName() + '|' +
      (chosen ? *name : QStringLiteral("cancel")));
  if (!chosen) return std::nullopt;
  entry->trigger();
  return name;
}

void ScriptedPrompter::log(const QString& line) {
  if (m_logFile.isEmpty()) return;
  // The file is opened in append mode for each line, so the lines already written stay; a line
  // that cannot be written is dropped without a word.
  QFile file(m_logFile);
  if (file.open(QIODevice::Append | QIODevice::Text)) QTextStream(&file) << line << '\n';
}

// Each line is trimmed and its first word lower-cased, so keywords and answers ignore case, while
// control names, paths, typed text and entries keep theirs.
Script parseScript(const QString& text) {
  static const QHash<QString, MsgAnswer> answers = {{"yes", MsgAnswer::Yes},
                                                    {"no", MsgAnswer::No},
                                                    {"cancel", MsgAnswer::Cancel},
                                                    {"ok", MsgAnswer::Ok}};
  Script script;
  for (const QString& raw : text.split('\n')) {
    const QString line = raw.trimmed();
    const qsizetype gap = line.indexOf(' ');
    const QString word = (gap < 0 ? line : line.left(gap)).toLower();
    const QString rest = gap < 0 ? QString() : line.mid(gap + 1).trimmed();
    // An answer must be the whole line: "yes" is one, "yes please" is skipped.
    if (answers.contains(line.toLower()))
      script.answers.push_back(answers[line.toLower()]);
    else if (word == "file" && !rest.isEmpty())
      script.files.push_back(rest.toLower() == "cancel" ? std::nullopt
                                                        : std::optional<QString>(rest));
    else if (word == "input")
      script.typed.push_back(rest);
    else if (word == "menu" && !rest.isEmpty())
      script.menuEntries.push_back(rest.toLower() == "cancel" ? std::nullopt
                                                              : std::optional<QString>(rest));
    else if (auto action = windowLine(word, rest))
      script.actions.push_back(*action);
  }
  return script;
}

Script readScript(const QString& file) {
  QFile in(file);
  // An unreadable file gives an empty script, so every prompt takes its default, as with no answer
  // left.
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return parseScript(QString::fromUtf8(in.readAll()));
}

}  // namespace wz
