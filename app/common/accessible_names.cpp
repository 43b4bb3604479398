/*
 * Sets the screen-reader name of every child of the window, however deeply nested, whose object
 * name is listed; children sharing a name all get it.
 */
#include "accessible_names.h"

#include <QWidget>

namespace wz {

void nameForScreenReaders(QWidget& window,
                          std::initializer_list<std::pair<const char*, QString>> names) {
  for (const auto& [objectName, name] : names)
    for (QWidget* w : window.findChildren<QWidget*>(QString::fromLatin1(objectName)))
      w->setAccessibleName(name);
}

}  // namespace wz
