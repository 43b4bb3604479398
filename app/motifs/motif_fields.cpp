/*
 * Splits the bytes of a motif file into fields and reads each one as the kind of value the format
 * expects there. It also writes each kind of value back as one CR LF line. FieldReader keeps one
 * position in the byte array. Each typed reader consumes exactly one field through next, even when
 * it rejects that field, and callers stop at the first nullopt. The reader ends a field at a
 * comma, CR, LF or CR LF.
 */
#include "motif_fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace wz::motifs {

namespace {

bool lineEnd(char c) { return c == '\r' || c == '\n'; }

// Only plain decimal notation: strtod alone would also take "inf", "nan"
// and hexadecimal numbers.
bool decimalChars(const QByteArray& s) {
  if (s.isEmpty()) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  return true;
}

}  // namespace

// Only spaces and tabs are skipped, not line ends, so an empty line reads as one empty field.
void FieldReader::skipBlanks() {
  while (m_pos < m_bytes.size() && (m_bytes[m_pos] == ' ' || m_bytes[m_pos] == '\t')) ++m_pos;
}

// Past the comma or the line end that closes a field (CR LF counts once).
void FieldReader::endField() {
  while (m_pos < m_bytes.size() && m_bytes[m_pos] != ',' && !lineEnd(m_bytes[m_pos])) ++m_pos;
  if (m_pos >= m_bytes.size()) return;
  const char c = m_bytes[m_pos++];
  // A lone CR or a lone LF also ends the field.
  if (c == '\r' && m_pos < m_bytes.size() && m_bytes[m_pos] == '\n') ++m_pos;
}

std::optional<QByteArray> FieldReader::next(bool* quoted) {
  skipBlanks();
  if (m_pos >= m_bytes.size()) return std::nullopt;
  const bool isQuoted = m_bytes[m_pos] == '"';
  if (quoted) *quoted = isQuoted;
  QByteArray field;
  if (isQuoted) {
    // No quote escaping exists: the field ends at the next double quote, and an unclosed quote
    // takes the rest of the file.
    const qsizetype close = m_bytes.indexOf('"', m_pos + 1);
    const qsizetype end = close < 0 ? m_bytes.size() : close;
    field = m_bytes.mid(m_pos + 1, end - m_pos - 1);
    // Anything after the closing quote and before the comma or line end is dropped by endField, so
    // "a"xyz gives a.
    m_pos = close < 0 ? end : close + 1;
  } else {
    const qsizetype start = m_pos;
    while (m_pos < m_bytes.size() && m_bytes[m_pos] != ',' && !lineEnd(m_bytes[m_pos])) ++m_pos;
    // Unquoted fields are trimmed, while quoted ones keep their inner spaces, such as the padding
    // in a thread number.
    field = m_bytes.mid(start, m_pos - start).trimmed();
  }
  endField();
  return field;
}

std::optional<QString> FieldReader::text() {
  const std::optional<QByteArray> f = next();
  if (!f) return std::nullopt;
  // Latin-1 mirrors textLine's toLatin1, so names survive a round trip byte for byte.
  return QString::fromLatin1(*f);
}

std::optional<double> FieldReader::real() {
  bool quoted = false;
  const std::optional<QByteArray> f = next(&quoted);
  // A quoted "5" is not a number. decimalChars lets through mixes such as "1-2", which strtod then
  // stops short on.
  if (!f || quoted || !decimalChars(*f)) return std::nullopt;
  const std::string s = f->toStdString();
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // "1-2" fails here because strtod stops at the '-'. "1e999" overflows to infinity and is refused
  // as not finite.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int64_t> FieldReader::whole(int64_t lo, int64_t hi) {
  const std::optional<double> v = real();
  if (!v) return std::nullopt;
  const double r = std::nearbyint(*v);
  // The bound is checked after rounding, so "1000.4" passes a 1..1000 range and "1.6" reads as 2.
  if (r < double(lo) || r > double(hi)) return std::nullopt;
  return static_cast<int64_t>(r);
}

std::optional<bool> FieldReader::boolean() {
  const std::optional<QByteArray> f = next();
  // An empty optional compares unequal to both, so the end of the file gives nullopt. The match is
  // case-sensitive.
  if (f == "#TRUE#") return true;
  if (f == "#FALSE#") return false;
  return std::nullopt;
}

QByteArray textLine(const QString& text) {
  QString t = text;
  // Quotes become apostrophes and line breaks become spaces, since the reader has no escape and
  // ends a field at a line break. toLatin1 turns characters outside Latin-1 into '?'.
  t.replace('"', '\'');
  t.replace('\r', ' ');
  t.replace('\n', ' ');
  return '"' + t.toLatin1() + "\"\r\n";
}

QByteArray numberLine(int64_t n) { return QByteArray::number(qlonglong(n)) + "\r\n"; }

QByteArray realLine(float v) {
  char buffer[32];
  // to_chars gives the shortest form that reads back as the same float: 0.5f becomes "0.5", and
  // 3.0f becomes "3".
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  return QByteArray(buffer, r.ptr - buffer) + "\r\n";
}

QByteArray booleanLine(bool b) { return b ? "#TRUE#\r\n" : "#FALSE#\r\n"; }

}  // namespace wz::motifs
