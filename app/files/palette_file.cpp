/*
 * Reads and writes palette text files made of seven-field comma-separated records, and loads them
 * into the shared design palette. readPaletteFile splits each line with readRecordFields and
 * checks it through threadOf. Reading stops at a blank or STOP number, at a damaged record or at
 * MaxThreads. setPalette then clears the palette and appends each converted thread.
 * savePaletteFile goes the other way, writing threads 1 to count as Latin-1 records with CRLF
 * endings, followed by a closing STOP record.
 */
#include "palette_file.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <optional>

#include "palette_events.h"
#include "platform/plain_file.h"
#include "platform/whole_file.h"
#include "prompter.h"

namespace wz {

namespace {

// The symbol code of the black thread that loadDefaultPalette adds when the file gives none.
constexpr int FirstSymbol = 33;
constexpr int32_t ColourMask = 0xFFFFFF;
const QString Stop = QStringLiteral("STOP");

// A decimal field within [low, high]; an empty field is 0, as the old
// readers took it. Nothing when the field is not a number or out of range.
std::optional<double> number(const QString& field, double low, double high) {
  if (field.trimmed().isEmpty()) return 0.0;
  bool ok = false;
  const double value = field.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value) || value < low || value > high) return std::nullopt;
  // Rounded half away from zero, so "3.6" reads as 4 and "-2.5" as -3.
  return std::round(value);
}

// Latin-1 letters, digits and signs, the space included; control codes
// mean the file is no palette.
bool printable(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // Any code above U+00FF, any C0 or C1 control code, and DEL fail.
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF) return false;
  }
  return true;
}

constexpr int RecordFields = 7;

std::optional<PaletteThread> threadOf(const QStringList& f) {
  if (f.size() != RecordFields || !printable(f[0]) || !printable(f[1]) || !printable(f[6]))
    return std::nullopt;
  // A colour may be any 32-bit value, signed or unsigned, and keeps only its low 24 bits: -1
  // becomes 0xFFFFFF, and 16777217 becomes 1.
  const auto colour = number(f.value(2), INT32_MIN, UINT32_MAX);
  const auto symbolColour = number(f.value(3), INT32_MIN, UINT32_MAX);
  const auto strands = number(f.value(4), INT16_MIN, INT16_MAX);
  const auto symbol = number(f.value(5), 0, 255);
  if (!colour || !symbolColour || !strands || !symbol) return std::nullopt;
  return PaletteThread{f.value(0),
                       f.value(1),
                       int32_t(int64_t(*colour) & ColourMask),
                       int32_t(int64_t(*symbolColour) & ColourMask),
                       int16_t(*strands),
                       int16_t(*symbol),
                       f.value(6)};
}

design::Thread designThread(const PaletteThread& t) {
  return {t.number, t.name, t.colour, t.symbol, t.symbolColour, t.strands, t.info};
}

// What a text field can hold: no double quotes, and no control codes (line
// breaks among them), which the reader refuses; a thread's name brought in
// from another program may hold a tab.
QString fieldText(QString text) {
  // Quotes become apostrophes because readRecordFields ends a quoted field at the next double
  // quote, which would split the text.
  text.replace('"', '\'');
  for (QChar& c : text)
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) c = ' ';
  return '"' + text + '"';
}

// A number that would end the file when read stands in with a blank.
QString numberField(const QString& number) {
  // An empty or "STOP" number would stop readPaletteFile at this record. Quoted fields keep their
  // blanks, so " " and "STOP " read back as non-empty numbers.
  if (number.isEmpty()) return fieldText(QStringLiteral(" "));
  if (number == Stop) return fieldText(Stop + ' ');
  return fieldText(number);
}

QByteArray record(const design::Thread& t) {
  const QStringList fields = {numberField(t.number),
                              fieldText(t.name),
                              QString::number(t.colour & ColourMask),
                              QString::number(t.symbolColour & ColourMask),
                              QString::number(t.strands),
                              QString::number(t.symbol),
                              fieldText(t.comment)};
  // Characters outside Latin-1 become question marks through toLatin1.
  return fields.join(',').toLatin1() + "\r\n";
}

}  // namespace

void showPaletteFull() {
  showMessage(QCoreApplication::translate("wz::PaletteFile", "Maximum number of colours exceeded."),
              MsgIcon::Information);
}

QStringList readRecordFields(const QString& line) {
  QStringList fields;
  int i = 0;
  const int n = int(line.size());
  // Testing i <= n lets a trailing comma or an empty line yield one last empty field: "a," gives
  // ["a", ""], and "" gives [""].
  while (i <= n) {
    while (i < n && line[i] == ' ') ++i;
    QString field;
    // A quoted field runs unchanged to the next double quote, or to the end of the line; any text
    // between that quote and the comma is dropped.
    if (i < n && line[i] == '"') {
      const int close = int(line.indexOf('"', i + 1));
      const int end = close < 0 ? n : close;
      field = line.mid(i + 1, end - i - 1);
      i = end + 1;
      while (i < n && line[i] != ',') ++i;
    } else {
      const int comma = int(line.indexOf(',', i));
      const int end = comma < 0 ? n : comma;
      field = line.mid(i, end - i).trimmed();
      i = end;
    }
    fields << field;
    if (i >= n) break;
    ++i;  // the comma
  }
  return fields;
}

PaletteContents readPaletteFile(const QString& path) {
  PaletteContents contents;
  QFile file(path);
  if (!platform::openPlainFile(file)) return contents;
  while (!file.atEnd()) {
    QByteArray raw = file.readLine();
    while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
    const QStringList f = readRecordFields(QString::fromLatin1(raw));
    if (f.value(0).isEmpty() || f.value(0) == Stop) break;
    // tooMany is set only when a further record follows a full list.
    if (int(contents.threads.size()) >= MaxThreads) {
      contents.tooMany = true;
      break;
    }
    const std::optional<PaletteThread> thread = threadOf(f);
    if (!thread) {
      contents.damaged = true;
      break;
    }
    contents.threads.push_back(*thread);
  }
  return contents;
}

int setPalette(const PaletteContents& contents) {
  // Held until return, so it spans the clearing and every append.
  const design::PaletteBurst burst;
  design::Palette& palette = design::palette();
  palette.setCount(0);
  int i = 0;
  // The reader keeps no more threads than a palette holds.
  for (const PaletteThread& thread : contents.threads)
    if (const auto appended = palette.append(designThread(thread))) i = *appended;
  if (contents.tooMany) showPaletteFull();
  return i;
}

int loadPaletteFile(const QString& path) { return setPalette(readPaletteFile(path)); }

int loadDefaultPalette(const QString& path) {
  PaletteContents contents = readPaletteFile(path);
  // Colour 0 and two strands, with the first symbol code.
  if (contents.threads.empty())
    contents.threads.push_back({QStringLiteral("DMC    310"), QStringLiteral("Black"), 0, 0, 2,
                                int16_t(FirstSymbol), QString()});
  return setPalette(contents);
}

bool savePaletteFile(const QString& path) {
  QByteArray text;
  const design::Palette& palette = design::palette();
  // Palette threads are numbered from 1 to count.
  for (int i = 1; i <= palette.count(); ++i) text += record(palette.thread(i));
  text += "\"STOP\",\"\",0,0,0,0,\"\"\r\n";
  return platform::writeWholeFile(path, text);
}

int16_t nextUnusedSymbol() { return design::palette().nextUnusedSymbol(); }

}  // namespace wz
