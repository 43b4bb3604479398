// wzfont: installs the chart symbol font and says whether it worked.
#include <QApplication>

#include "font_installer.h"
#include "prompter.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString appDir = QCoreApplication::applicationDirPath() + '/';
  const wz::InstallResult result = wz::installSymbolFont(appDir, wz::userFontFolder());
  wz::showMessage(result.message, result.ok ? wz::MsgIcon::Information : wz::MsgIcon::Critical,
                  QStringLiteral("Symbol font"));
  return result.ok ? 0 : 1;
}
