// The translation of the program's own texts (those given through tr()) for
// the user's language. The message file keeps its own mechanism.
#pragma once

#include <QLocale>
#include <QString>

namespace wz {

// Installs on the application the translation for `locale` found in
// `appDir`/translations (weftanza_studio_<locale>.qm, the nearest match of
// the locale's languages); returns false, changing nothing, when there is none.
// A second call replaces the translation the first installed.
bool installTranslation(const QString& appDir, const QLocale& locale);

// Removes the translation installed by installTranslation, if any.
void removeTranslation();

}  // namespace wz
