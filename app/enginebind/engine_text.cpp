/*
 * Moves palette texts and settings between QString and the engine's fixed Latin-1 buffers,
 * clamping each reported length to its buffer; path settings bypass the engine and go straight to
 * the user store under one fixed key.
 */
#include "engine_text.h"

#include "engine.h"
#include "engine_values.h"
#include "platform/registry.h"

namespace wz::eng {

namespace {

// The getter's returned length is clamped: a 70 reported into a 50-byte buffer yields 49
// characters, and a negative one yields empty text.
template <int Capacity, class Getter>
QString readText(int index, Getter get) {
  char buffer[Capacity] = {};
  const int32_t n = get(v16(index), buffer);
  return QString::fromLatin1(buffer, qBound(0, n, Capacity - 1));
}

// Where the engine keeps the program's settings.
const std::string SettingsKey = "SOFTWARE\\PELLINOR\\SETTINGS";

}  // namespace

QString palName(int index) { return readText<50>(index, GetPalName); }
QString palNumber(int index) { return readText<50>(index, GetPalNumber); }
QString palInfo(int index) { return readText<256>(index, GetPalInfo); }

void setPalName(int index, const QString& text) {
  SetPalName(v16(index), text.toLatin1().constData());
}
void setPalNumber(int index, const QString& text) {
  SetPalNumber(v16(index), text.toLatin1().constData());
}
void setPalInfo(int index, const QString& text) {
  SetPalInfo(v16(index), text.toLatin1().constData());
}

QString setting(const QString& name) {
  char buffer[260] = {};
  // The engine writes the length back, so it needs a named variable.
  int32_t length = 0;
  GetWZSetting(name.toLatin1().constData(), buffer, &length);
  return QString::fromLatin1(buffer, qBound(0, length, 259));
}

void setSetting(const QString& name, const QString& value) {
  SetWZSetting(name.toLatin1().constData(), value.toLatin1().constData());
}

QString pathSetting(const QString& name) {
  const auto value = platform::Registry::userStore().read(SettingsKey, name.toStdString());
  // A value the store does not hold reads as an empty string.
  return value ? QString::fromStdString(*value) : QString();
}

void setPathSetting(const QString& name, const QString& path) {
  platform::Registry::userStore().write(SettingsKey, name.toStdString(), path.toStdString());
}

}  // namespace wz::eng
