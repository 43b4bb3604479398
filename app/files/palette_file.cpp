#include "palette_file.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "prompter.h"
#include "settings_names.h"

namespace wz {

namespace {

using eng::v16;
using eng::v32;

constexpr int FirstSymbol = 33, LastSymbol = 123;
const QString Stop = QStringLiteral("STOP");

int32_t number(const QStringList& f, int i) { return settings::toInt32(f.value(i).toDouble()); }

// What a text field can hold: no double quotes, no line breaks.
QString fieldText(QString text) {
  text.replace('"', '\'');
  text.replace('\r', ' ');
  text.replace('\n', ' ');
  return '"' + text + '"';
}

void setThread(int i, const QStringList& f) {
  eng::setPalName(i, f.value(1));
  eng::SetPalColor(v16(i), v32(number(f, 2)));
  eng::SetPalSymbolColor(v16(i), v32(number(f, 3)));
  int16_t strands = static_cast<int16_t>(number(f, 4));
  eng::SetPalStrands(v16(i), &strands);
  eng::setPalNumber(i, f.value(0));
  eng::SetPalSymbol(v16(i), v16(number(f, 5)));
  eng::setPalInfo(i, f.value(6));
}

}  // namespace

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

int loadPaletteFile(const QString& path) {
  eng::SetMaxPal(v16(0));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  int current = 0;
  while (!file.atEnd()) {
    QByteArray raw = file.readLine();
    while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
    const QStringList f = readRecordFields(QString::fromLatin1(raw));
    if (f.value(0).isEmpty() || f.value(0) == Stop) break;
    if (eng::GetMaxPal() > MaxThreads - 1) {
      showMessage(QStringLiteral("Maximum number of colours exceeded."), MsgIcon::Information);
      break;
    }
    const int i = eng::GetMaxPal() + 1;
    eng::SetMaxPal(v16(i));
    setThread(i, f);
    current = i;
  }
  return current;
}

bool savePaletteFile(const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray text;
  for (int i = 1; i <= eng::GetMaxPal(); ++i) {
    const QStringList record = {fieldText(eng::palNumber(i)),
                                fieldText(eng::palName(i)),
                                QString::number(eng::GetPalColor(v16(i))),
                                QString::number(eng::GetPalSymbolColor(v16(i))),
                                QString::number(eng::GetPalStrands(v16(i))),
                                QString::number(eng::GetPalSymbol(v16(i))),
                                fieldText(eng::palInfo(i))};
    text += record.join(',').toLatin1() + "\r\n";
  }
  text += "\"STOP\",\"\",0,0,0,0,\"\"\r\n";
  file.write(text);
  return file.commit();
}

int16_t nextUnusedSymbol() {
  QSet<int> used;
  for (int i = 1; i <= eng::GetMaxPal() - 1; ++i) used.insert(eng::GetPalSymbol(v16(i)));
  for (int code = FirstSymbol; code <= LastSymbol; ++code)
    if (!used.contains(code)) return static_cast<int16_t>(code);
  return 0;
}

}  // namespace wz
