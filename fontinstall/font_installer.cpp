#include "font_installer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace wz {

namespace {

InstallResult failed(const QString& why) {
  return {false, QStringLiteral("The Pellinor Software font could not be installed.\n") + why};
}

// fc-cache is not essential: Qt programs see a new font file at their next
// start even without it.
void refreshFontCache(const QString& folder) {
  QProcess cache;
  cache.start(QStringLiteral("fc-cache"), {QStringLiteral("-f"), folder});
  cache.waitForFinished(60000);
}

}  // namespace

QString userFontFolder() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
  return data + QStringLiteral("/fonts");
}

InstallResult installSymbolFont(const QString& appDir, const QString& fontFolder) {
  const QString source = appDir + SymbolFontFile;
  if (!QFile::exists(source)) return failed(QStringLiteral("The file %1 is missing.").arg(source));
  if (!QDir().mkpath(fontFolder))
    return failed(QStringLiteral("The folder %1 cannot be made.").arg(fontFolder));
  const QString target = fontFolder + '/' + SymbolFontFile;
  const QString temp = target + QStringLiteral(".new");
  QFile::remove(temp);
  if (!QFile::copy(source, temp))
    return failed(QStringLiteral("The font cannot be copied into %1.").arg(fontFolder));
  // rename(2) replaces the installed font in one step: it stays whole until
  // the new copy is complete.
  if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
    QFile::remove(temp);
    return failed(QStringLiteral("The font cannot be copied into %1.").arg(fontFolder));
  }
  refreshFontCache(fontFolder);
  return {true, QStringLiteral("The Pellinor Software font is installed.")};
}

}  // namespace wz
