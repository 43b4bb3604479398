#include "app_dir.h"

#include <QCoreApplication>

namespace wz {

QString programDirectory() { return QCoreApplication::applicationDirPath() + '/'; }

}  // namespace wz
