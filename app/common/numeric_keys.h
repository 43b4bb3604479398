// Numeric entry fields: which typed characters they accept.
#pragma once

class QLineEdit;

namespace wz {

constexpr int BackspaceKey = 8;

// The character code, or 0 when the field swallows it: only digits,
// backspace, and a full stop when allowPoint is true, get through.
int filterNumericKey(int key, bool allowPoint);

// Makes `field` drop every typed character filterNumericKey swallows.
void acceptOnlyNumbers(QLineEdit* field, bool allowPoint);

}  // namespace wz
