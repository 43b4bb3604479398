#include "scripted_prompter.h"

#include <QDialog>
#include <QFile>
#include <QTextStream>

namespace wz {

namespace {

// With no scripted answer left, take the first button: what a user pressing
// Enter would get.
MsgAnswer defaultAnswer(MsgButtons buttons) {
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
    : m_answers(std::move(answers)), m_logFile(std::move(logFile)) {}

MsgAnswer ScriptedPrompter::message(const QString& text, const QString& title, MsgIcon icon,
                                    MsgButtons buttons) {
  m_shown.push_back({text, title, icon, buttons});
  MsgAnswer a = defaultAnswer(buttons);
  if (!m_answers.empty()) {
    a = m_answers.front();
    m_answers.pop_front();
  }
  QString oneLine = text;
  oneLine.replace('\n', "\\n");
  log(iconName(icon) + '|' + title + '|' + oneLine + '|' + answerName(a));
  return a;
}

int ScriptedPrompter::showModal(QDialog& dialog) {
  m_dialogs << dialog.objectName();
  log(QStringLiteral("dialog|") + dialog.objectName());
  dialog.accept();
  return QDialog::Accepted;
}

std::optional<QString> ScriptedPrompter::input(const QString& prompt, const QString& title) {
  m_prompts << prompt;
  log(QStringLiteral("input|") + title);
  if (m_typed.empty()) return std::nullopt;
  QString text = m_typed.front();
  m_typed.pop_front();
  return text;
}

void ScriptedPrompter::log(const QString& line) {
  if (m_logFile.isEmpty()) return;
  QFile file(m_logFile);
  if (file.open(QIODevice::Append | QIODevice::Text)) QTextStream(&file) << line << '\n';
}

std::deque<MsgAnswer> readAnswerScript(const QString& file) {
  std::deque<MsgAnswer> answers;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return answers;
  for (const QString& raw : QString::fromUtf8(in.readAll()).split('\n')) {
    const QString w = raw.trimmed().toLower();
    if (w == "yes")
      answers.push_back(MsgAnswer::Yes);
    else if (w == "no")
      answers.push_back(MsgAnswer::No);
    else if (w == "cancel")
      answers.push_back(MsgAnswer::Cancel);
    else if (w == "ok")
      answers.push_back(MsgAnswer::Ok);
  }
  return answers;
}

}  // namespace wz
