// Names a screen reader says for inputs that have no label of their own
// (a label beside a field in a grid is not tied to it).
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class QWidget;

namespace wz {

// Gives each child of `window` with the object name the accessible name
// paired with it; names without a child are passed over.
void nameForScreenReaders(QWidget& window,
                          std::initializer_list<std::pair<const char*, QString>> names);

}  // namespace wz
