// The fields of a motif file: values split at line ends and at commas
// outside double quotes, each read as the kind the format expects there.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace wz::motifs {

class FieldReader {
 public:
  explicit FieldReader(const QByteArray& bytes) : m_bytes(bytes) {}

  // The next field as raw text, quotes stripped; nothing at the end of the
  // file. `quoted` tells whether it was written inside double quotes.
  std::optional<QByteArray> next(bool* quoted = nullptr);

  // The next field as Latin-1 text.
  std::optional<QString> text();
  // The next field as a number rounded to a whole one (halves to even),
  // accepted only within lo..hi.
  std::optional<int64_t> whole(int64_t lo, int64_t hi);
  // The next field as a finite decimal number ("0.5", ".5", "-2", "1e1").
  std::optional<double> real();
  // #TRUE# or #FALSE#.
  std::optional<bool> boolean();

 private:
  void skipBlanks();
  void endField();

  const QByteArray& m_bytes;
  qsizetype m_pos = 0;
};

// How the writer puts a value on its own line.
QByteArray textLine(const QString& text);
QByteArray numberLine(int64_t n);
QByteArray realLine(float v);
QByteArray booleanLine(bool b);

}  // namespace wz::motifs
