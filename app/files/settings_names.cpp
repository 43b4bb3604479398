#include "settings_names.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace wz::settings {

double decimalValue(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^\\s*([-+]?\\d*\\.?\\d+)"));
  const QRegularExpressionMatch m = number.match(text);
  return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

int32_t toInt32(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}

}  // namespace wz::settings
