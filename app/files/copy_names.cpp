#include "copy_names.h"

namespace wz {

namespace {

// ASCII digits only: the program writes no others into these names.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The run of digits at the start of `s`: how many there are.
qsizetype digitRun(QStringView s) {
  qsizetype n = 0;
  while (n < s.size() && isDigit(s[n])) ++n;
  return n;
}

bool allDigits(QStringView s) { return digitRun(s) == s.size(); }

}  // namespace

bool isCopyName(QStringView name) {
  const qsizetype pid = digitRun(name);
  if (pid == 0) return false;
  const QStringView rest = name.mid(pid);
  // "-yyyyMMddThhmmss"
  return rest.size() == 16 && rest[0] == u'-' && allDigits(rest.mid(1, 8)) && rest[9] == u'T' &&
         allDigits(rest.mid(10, 6));
}

bool isRedoCopyName(QStringView name) {
  if (!name.startsWith(u"REDO")) return false;
  const QStringView afterPrefix = name.mid(4);
  const qsizetype number = digitRun(afterPrefix);
  const QStringView suffix = afterPrefix.mid(number);
  return number > 0 && (suffix == u".CHART" || suffix == u".CHART.lock");
}

bool isRecoveryChartName(QStringView name) {
  return name.startsWith(u'R') && name.endsWith(u".CHART") &&
         isCopyName(name.mid(1, name.size() - 1 - 6));
}

}  // namespace wz
