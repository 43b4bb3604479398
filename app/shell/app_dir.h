// AppDir: the folder of the program file, where every support file lives.
#pragma once

#include <QString>

namespace wz {

// The engine library's file name inside AppDir.
inline const QString EngineLibraryName = QStringLiteral("libwze32.so");

// The program's folder with a trailing separator: the real folder of the
// program file, even when it was started through a link.
QString programDirectory();

}  // namespace wz
