// The help window: shows the program's help file.
#pragma once

#include <QString>

class QWidget;

namespace wz {

// Shows (or raises) the help window with the file's contents.
void showHelpWindow(QWidget* owner, const QString& helpFile);

}  // namespace wz
