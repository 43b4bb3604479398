/*
 * Reads and writes the rows of the settings table through the engine's setting store, and turns
 * stored text into values kept inside each row's range. A number read goes from the row's text,
 * trimmed when blanks count as absent, through decimalValue, then through half-to-even rounding
 * for Rounded rows, and is finally clamped. whole() truncates that result into 32 bits. position()
 * instead applies the stricter positionOf rule. table() lists every row, the six recent-file rows
 * built by prevFiles among them.
 */
#include "settings_names.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine_text.h"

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
  // For "  -12.5x" the loop skips two blanks, start lands on '-', the digits read 12, the point is
  // followed by 5, and the slice "-12.5" gives -12.5.
  qsizetype i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  const qsizetype start = i;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
  const qsizetype digits = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  bool any = i > digits;
  // The point is taken only with a digit after it. For "18." i stays on the point and the slice is
  // "18"; for ".5" there are no leading digits but any still becomes true.
  if (i + 1 < text.size() && text[i] == u'.' && isDigit(text[i + 1])) {
    i += 2;
    while (i < text.size() && isDigit(text[i])) ++i;
    any = true;
  }
  // A lone sign or a text without digits, such as "-" or "abc", reads 0.
  return any ? QStringView(text).sliced(start, i - start).toDouble() : 0.0;
}

int32_t toInt32(double value) {
  // NaN would have no defined conversion, so it reads 0. An infinity is clamped like any other
  // value.
  if (std::isnan(value)) return 0;
  // Clamping first keeps the conversion defined; the cast then truncates. 3e10 gives 2147483647
  // and -2.9 gives -2.
  return static_cast<int32_t>(std::clamp(value, Least32, Most32));
}

int roundToEven(double value) {
  if (!std::isfinite(value)) return 0;
  // Values within ±1e9 fit an int, so the conversion is defined. Under the default mode 2.5 gives
  // 2 and 3.5 gives 4.
  value = std::clamp(value, -1e9, 1e9);
  return int(std::nearbyint(value));  // the default rounding mode is to nearest, ties to even
}

const Setting& prevFiles(int i) {
  // Built once, on the first call, with names from "0PrevFiles" to "5PrevFiles", all of them Path
  // rows.
  static const std::array<Setting, PrevFilesCount> rows = [] {
    std::array<Setting, PrevFilesCount> r;
    for (int n = 0; n < PrevFilesCount; ++n)
      r[n] = Setting{QString::number(n) + QStringLiteral("PrevFiles"), Form::Path};
    return r;
  }();
  // at() throws std::out_of_range for any i outside 0 to 5.
  return rows.at(i);
}

std::span<const Setting* const> table() {
  // The 33 fixed rows fill slots 0 to 32 and the loop fills the six recent rows after them, so the
  // initializer must hold exactly 33 entries.
  static const std::array<const Setting*, 33 + PrevFilesCount> rows = [] {
    std::array<const Setting*, 33 + PrevFilesCount> r = {
        &GridColour,   &BackgroundColour, &AutoSave,         &UndoLevels,     &DefHolesPerInch,
        &DefStitchesX, &DefStitchesY,     &HolesPerInch,     &ImportMargin,   &StitchesX,
        &StitchesY,    &Threads,          &ThreadIndex,      &PrintStyle,     &PrintSize,
        &OptPrintFull, &OptPrintHalf,     &OptPrintBack,     &OptPrintFrench, &OptPrintGrid,
        &OptCentre,    &OptPageBorder,    &OptFooter,        &OptKey,         &OptHeader,
        &OptFullKey,   &UpperFrameColour, &LowerFrameColour, &ShadowDepth,    &UpperBorder,
        &LowerBorder,  &FrameShape,       &SystemInfoProgram};
    for (int i = 0; i < PrevFilesCount; ++i) r[33 + i] = &prevFiles(i);
    return r;
  }();
  return rows;
}

QString text(const Setting& s) {
  return s.form == Form::Path ? eng::pathSetting(s.name) : eng::setting(s.name);
}

void write(const Setting& s, const QString& text) {
  if (s.form == Form::Path)
    eng::setPathSetting(s.name, text);
  else
    eng::setSetting(s.name, text);
}

double number(const Setting& s) {
  QString stored = text(s);
  // With blankIsAbsent, "   " becomes empty and reads as the default: UpperBorder gives 2. Without
  // it, the same text reads 0.
  if (s.blankIsAbsent) stored = stored.trimmed();
  if (stored.isEmpty()) return s.fallback;
  const double value = decimalValue(stored);
  // A StitchesX text of "5" rounds to 5 and is clamped to 10; "140.5" gives 140.
  if (s.form == Form::Rounded) return std::clamp(double(roundToEven(value)), s.low, s.high);
  return std::clamp(value, s.low, s.high);
}

int32_t whole(const Setting& s) { return toInt32(number(s)); }

int position(const Setting& s) {
  return positionOf(text(s), int(s.low), int(s.high), int(s.fallback));
}

int positionOf(const QString& text, int low, int high, int fallback) {
  // A blank before the number gives the default, while blanks after it are trimmed. For PrintSize,
  // " 3" reads 4, "3 " reads 3, and "12" or "3.0" read 4.
  if (text.isEmpty() || text.startsWith(QLatin1Char(' '))) return fallback;
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok && n >= low && n <= high ? n : fallback;
}

}  // namespace wz::settings
