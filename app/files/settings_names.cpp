#include "settings_names.h"

#include <QRegularExpression>

namespace wz::settings {

double decimalValue(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^\\s*([-+]?\\d*\\.?\\d+)"));
  const QRegularExpressionMatch m = number.match(text);
  return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

}  // namespace wz::settings
