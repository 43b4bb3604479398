// A prompter that answers from a list and records what it was shown.
#pragma once

#include <QStringList>
#include <deque>

#include "prompter.h"

namespace wz {

struct ShownMessage {
  QString text;
  QString title;
  MsgIcon icon;
  MsgButtons buttons;
};

class ScriptedPrompter : public Prompter {
 public:
  explicit ScriptedPrompter(std::deque<MsgAnswer> answers = {}, QString logFile = {});
  MsgAnswer message(const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons) override;

  int showModal(QDialog& dialog) override;
  // Answers input boxes from typed(); nothing (cancel) when none is left.
  std::optional<QString> input(const QString& prompt, const QString& title) override;
  void type(const QString& text) { m_typed.push_back(text); }
  const QStringList& prompts() const { return m_prompts; }

  const std::vector<ShownMessage>& shown() const { return m_shown; }
  const QStringList& dialogs() const { return m_dialogs; }
  void answer(MsgAnswer a) { m_answers.push_back(a); }

 private:
  std::deque<MsgAnswer> m_answers;
  QString m_logFile;
  std::vector<ShownMessage> m_shown;
  QStringList m_dialogs;
  QStringList m_prompts;
  std::deque<QString> m_typed;
  void log(const QString& line);
};

// Reads a script file of answers ("Ok", "Yes", "No", "Cancel", one a line).
std::deque<MsgAnswer> readAnswerScript(const QString& file);
QString iconName(MsgIcon icon);

}  // namespace wz
