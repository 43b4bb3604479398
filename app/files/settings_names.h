// The names of the stored settings and the defaults that apply when a value
// is absent.
#pragma once

#include <QString>
#include <cstdint>

namespace wz::settings {

inline const QString GridColour = QStringLiteral("Grid Colour");
inline const QString BackgroundColour = QStringLiteral("Background Colour");
inline const QString AutoSave = QStringLiteral("AutoSave");
inline const QString DefHolesPerInch = QStringLiteral("DefHolesPerInch");
inline const QString DefStitchesX = QStringLiteral("DefStitchesX");
inline const QString DefStitchesY = QStringLiteral("DefStitchesY");
inline const QString UndoLevels = QStringLiteral("Undo Levels");

constexpr int32_t DefaultGridColour = 9474192;         // mid grey
constexpr int32_t DefaultBackgroundColour = 16777215;  // white

// "0PrevFiles" to "5PrevFiles": the recent charts.
inline QString prevFiles(int i) { return QString::number(i) + QStringLiteral("PrevFiles"); }

// The number a text's leading characters form, blanks before it skipped; 0
// when it does not start with a number.
double decimalValue(const QString& text);

// A number from a file or a setting as a 32-bit integer: truncated toward
// zero, and kept within the type however large the text's number is.
int32_t toInt32(double value);

}  // namespace wz::settings
