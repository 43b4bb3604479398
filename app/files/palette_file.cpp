#include "palette_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <cmath>
#include <optional>

#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "platform/plain_file.h"
#include "platform/whole_file.h"
#include "prompter.h"

namespace wz {

namespace {

using eng::v16;
using eng::v32;

constexpr int FirstSymbol = 33, LastSymbol = 123;
constexpr int32_t ColourMask = 0xFFFFFF;
const QString Stop = QStringLiteral("STOP");

// A decimal field within [low, high]; an empty field is 0, as the old
// readers took it. Nothing when the field is not a number or out of range.
std::optional<double> number(const QString& field, double low, double high) {
  if (field.trimmed().isEmpty()) return 0.0;
  bool ok = false;
  const double value = field.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value) || value < low || value > high) return std::nullopt;
  return std::round(value);
}

// Latin-1 letters, digits and signs, the space included; control codes
// mean the file is no palette.
bool printable(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF) return false;
  }
  return true;
}

constexpr int RecordFields = 7;

std::optional<PaletteThread> threadOf(const QStringList& f) {
  if (f.size() != RecordFields || !printable(f[0]) || !printable(f[1]) || !printable(f[6]))
    return std::nullopt;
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

void setThread(int i, const PaletteThread& t) {
  eng::setPalName(i, t.name);
  eng::SetPalColor(v16(i), v32(t.colour));
  eng::SetPalSymbolColor(v16(i), v32(t.symbolColour));
  int16_t strands = t.strands;
  eng::SetPalStrands(v16(i), &strands);
  eng::setPalNumber(i, t.number);
  eng::SetPalSymbol(v16(i), v16(t.symbol));
  eng::setPalInfo(i, t.info);
}

// What a text field can hold: no double quotes, no line breaks.
QString fieldText(QString text) {
  text.replace('"', '\'');
  text.replace('\r', ' ');
  text.replace('\n', ' ');
  return '"' + text + '"';
}

// A number that would end the file when read stands in with a blank.
QString numberField(const QString& number) {
  if (number.isEmpty()) return fieldText(QStringLiteral(" "));
  if (number == Stop) return fieldText(Stop + ' ');
  return fieldText(number);
}

QByteArray record(int i) {
  const QStringList fields = {numberField(eng::palNumber(i)),
                              fieldText(eng::palName(i)),
                              QString::number(eng::GetPalColor(v16(i)) & ColourMask),
                              QString::number(eng::GetPalSymbolColor(v16(i)) & ColourMask),
                              QString::number(eng::GetPalStrands(v16(i))),
                              QString::number(eng::GetPalSymbol(v16(i))),
                              fieldText(eng::palInfo(i))};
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
  while (i <= n) {
    while (i < n && line[i] == ' ') ++i;
    QString field;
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
  eng::SetMaxPal(v16(0));
  int i = 0;
  for (const PaletteThread& thread : contents.threads) {
    eng::SetMaxPal(v16(++i));
    setThread(i, thread);
  }
  if (contents.tooMany) showPaletteFull();
  return i;
}

int loadPaletteFile(const QString& path) { return setPalette(readPaletteFile(path)); }

int loadDefaultPalette(const QString& path) {
  PaletteContents contents = readPaletteFile(path);
  if (contents.threads.empty())
    contents.threads.push_back({QStringLiteral("DMC    310"), QStringLiteral("Black"), 0, 0, 2,
                                int16_t(FirstSymbol), QString()});
  return setPalette(contents);
}

bool savePaletteFile(const QString& path) {
  QByteArray text;
  for (int i = 1; i <= eng::GetMaxPal(); ++i) text += record(i);
  text += "\"STOP\",\"\",0,0,0,0,\"\"\r\n";
  return platform::writeWholeFile(path, text);
}

int16_t nextUnusedSymbol() {
  QSet<int> used;
  for (int i = 1; i <= eng::GetMaxPal() - 1; ++i) used.insert(eng::GetPalSymbol(v16(i)));
  for (int code = FirstSymbol; code <= LastSymbol; ++code)
    if (!used.contains(code)) return static_cast<int16_t>(code);
  return 0;
}

}  // namespace wz
