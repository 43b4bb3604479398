// The chart symbol font: the start-up check that offers to install it, and
// loading it from the program's folder so symbols draw in any case.
#pragma once

#include <QString>
#include <functional>

namespace wz {

inline const QString SymbolFontName = QStringLiteral("Pellinor Software");
inline const QString SymbolFontFile = QStringLiteral("PellinorSymbols.ttf");
inline const QString FontInstallerProgram = QStringLiteral("wzfont");

// Whether the font is installed for the user; ask before loading it from
// AppDir, which makes it known to this process only.
bool symbolFontInstalled();

// When the font is not installed, asks whether to install it; on Yes starts
// the installer from appDir through `start` (which must not wait).
void offerSymbolFontInstall(bool installed, const QString& appDir,
                            const std::function<void(const QString& program)>& start);

// Makes the font in appDir known to this process. Returns false when it
// cannot be loaded.
bool loadSymbolFont(const QString& appDir);

}  // namespace wz
