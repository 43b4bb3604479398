/*
 * Loads the numbered messages from the program folder's message file into a table of 208 texts
 * plus the full-view caption, and hands them out by number. load must run before text, joined or
 * msg give anything but empty texts.
 */
#include "message_file.h"

#include <QFile>

#include "platform/plain_file.h"

namespace wz {

namespace {

constexpr int CaptionLine = 54, FirstMessageLine = 65;

}  // namespace

MessageTable::LoadResult MessageTable::load(const QString& appDir) {
  m_helpFile = appDir + HelpFileName;
  QFile file(appDir + MessageFileName);
  if (!platform::openPlainFile(file) || file.size() < MinimumFileBytes) return LoadResult::TooShort;
  for (int line = 1; line < FirstMessageLine + Count && !file.atEnd(); ++line) {
    QByteArray raw = file.readLine();
    while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
    const QString text = QString::fromLatin1(raw);
    if (line == CaptionLine) m_fullViewCaption = text;
    if (line >= FirstMessageLine) m_texts[line - FirstMessageLine] = text;
  }
  return LoadResult::Loaded;
}

QString MessageTable::joined(std::initializer_list<int> numbers) const {
  QStringList parts;
  for (int n : numbers) parts << text(n);
  return parts.join('\n');
}

MessageTable& messages() {
  // Built on the first call and shared by every later caller, including msg.
  static MessageTable table;
  return table;
}

}  // namespace wz
