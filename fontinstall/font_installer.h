// Installs the chart symbol font for the user: copies it from the program's
// folder into the user's font folder and refreshes the font cache.
#pragma once

#include <QString>

namespace wz {

inline const QString SymbolFontFile = QStringLiteral("PellinorSymbols.ttf");

struct InstallResult {
  bool ok = false;
  QString message;  // what to tell the user
};

// The user's font folder: $XDG_DATA_HOME/fonts, else ~/.local/share/fonts.
QString userFontFolder();

// Copies appDir + SymbolFontFile into `fontFolder` (replacing an older copy)
// and runs fc-cache on that folder.
InstallResult installSymbolFont(const QString& appDir, const QString& fontFolder);

}  // namespace wz
