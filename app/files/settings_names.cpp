#include "settings_names.h"

#include <algorithm>
#include <cmath>

namespace wz::settings {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The blanks a number may follow: ASCII white space only.
bool isBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

}  // namespace

// The leading number: blanks, a sign, digits, and a point followed by at
// least one digit ("18." reads 18, ".5" reads 0.5). Read by hand: a pattern
// would be compiled while the program starts.
double decimalValue(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  const qsizetype start = i;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
  const qsizetype digits = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  bool any = i > digits;
  if (i + 1 < text.size() && text[i] == u'.' && isDigit(text[i + 1])) {
    i += 2;
    while (i < text.size() && isDigit(text[i])) ++i;
    any = true;
  }
  return any ? QStringView(text).sliced(start, i - start).toDouble() : 0.0;
}

int32_t toInt32(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}

}  // namespace wz::settings
