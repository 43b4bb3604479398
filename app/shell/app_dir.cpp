#include "app_dir.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace wz {

// The real folder of the program file: started through a link (an installed
// bin/wzstudio), AppDir is still the folder that holds the support files.
QString programDirectory() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const QString real = program.canonicalPath();
  return (real.isEmpty() ? QCoreApplication::applicationDirPath() : real) + '/';
}

}  // namespace wz
