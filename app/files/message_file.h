// The numbered messages of the message file WZSTUDIO.TXT: message N is line
// 65 + N, the full-view caption line 54.
#pragma once

#include <QString>
#include <QStringList>

namespace wz {

inline const QString MessageFileName = QStringLiteral("WZSTUDIO.TXT");
inline const QString HelpFileName = QStringLiteral("WZSTUDIO.HLP");

class MessageTable {
 public:
  static constexpr int Count = 208;
  static constexpr int MinimumFileBytes = 1000;

  enum class LoadResult { Loaded, TooShort };
  // Reads the file; a file with too few lines leaves the missing messages
  // empty. TooShort: the file is missing or under 1000 bytes.
  LoadResult load(const QString& appDir);

  QString text(int n) const { return n >= 0 && n < m_texts.size() ? m_texts[n] : QString(); }
  // Messages joined by line feeds, as the program shows several together.
  QString joined(std::initializer_list<int> numbers) const;
  const QString& fullViewCaption() const { return m_fullViewCaption; }
  const QString& helpFile() const { return m_helpFile; }

 private:
  QStringList m_texts = QStringList(Count, QString());
  QString m_fullViewCaption;
  QString m_helpFile;
};

// The program's messages, loaded once at start-up.
MessageTable& messages();
inline QString msg(int n) { return messages().text(n); }

}  // namespace wz
