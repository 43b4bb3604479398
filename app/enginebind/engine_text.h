// Engine calls that move text, with the buffers the engine expects: thread
// names and numbers in 50 characters, thread information in 256, settings
// in 260. Text crosses as 8-bit Latin-1.
#pragma once

#include <QString>

namespace wz::eng {

QString palName(int index);
QString palNumber(int index);
QString palInfo(int index);
void setPalName(int index, const QString& text);
void setPalNumber(int index, const QString& text);
void setPalInfo(int index, const QString& text);

// A stored setting; empty when absent.
QString setting(const QString& name);
// A file path kept in the settings: any length, in UTF-8, read and written
// in the same store as setting() but not through the engine's 260-character
// buffer.
QString pathSetting(const QString& name);
void setPathSetting(const QString& name, const QString& path);
void setSetting(const QString& name, const QString& value);

}  // namespace wz::eng
