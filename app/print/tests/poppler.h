// Runs the poppler tools on a PDF; a test skips when they are not installed.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace wz::test {

inline bool haveTools(const QStringList& tools) {
  for (const QString& t : tools)
    if (QStandardPaths::findExecutable(t).isEmpty()) return false;
  return true;
}

inline QString runTool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The value after "Key:" in pdfinfo's output.
inline QString pdfInfo(const QString& pdf, const QString& key) {
  for (const QString& line : runTool("pdfinfo", {pdf}).split('\n'))
    if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed();
  return {};
}

}  // namespace wz::test
