/*
 * Checks the installed font families for the chart symbol font, offers to start its installer, and
 * loads the font file from the program's folder for this process only.
 */
#include "symbol_font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

#include "prompter.h"

namespace wz {

bool symbolFontInstalled() {
  for (const QString& family : QFontDatabase::families())
    if (family.compare(SymbolFontName, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void offerSymbolFontInstall(bool installed, const QString& appDir,
                            const std::function<void(const QString&)>& start) {
  if (installed) return;
  const MsgAnswer answer = prompter().message(
      SymbolFontName +
          QCoreApplication::translate(
              "wz::Commands", " font not installed.\nWould you like to try to install it now?"),
      QCoreApplication::translate("wz::Commands", "Problem:"), MsgIcon::Question,
      MsgButtons::YesNo);
  // Only Yes starts the installer; No or any other answer leaves the font uninstalled.
  if (answer == MsgAnswer::Yes) start(appDir + FontInstallerProgram);
}

bool loadSymbolFont(const QString& appDir) {
  // addApplicationFont returns -1 on failure and a font id otherwise.
  return QFontDatabase::addApplicationFont(appDir + SymbolFontFile) >= 0;
}

}  // namespace wz
