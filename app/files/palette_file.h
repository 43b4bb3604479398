// Palette files (.PALETTE): the threads of a palette as text, one record a
// line of seven fields (number, name, colour, alternative colour, strands,
// symbol, information), ended by a record numbered "STOP".
#pragma once

#include <QString>
#include <QStringList>

namespace wz {

inline const QString DefaultPaletteFile = QStringLiteral("WZSTUDIO.Palette");
constexpr int MaxThreads = 90;

// The fields of one record, read as the palette and catalogue readers do:
// a field starting with a double quote runs to the next one, any other to
// the next comma, blanks around it removed.
QStringList readRecordFields(const QString& line);

// Replaces the palette by the file's threads (at most 90; more shows
// "Maximum number of colours exceeded."). Returns the index of the last
// thread read, the new current colour, or 0 when none was read.
int loadPaletteFile(const QString& path);

// Writes threads 1 to MaxPal and the "STOP" record; false when the file
// cannot be written (an earlier file of that name is then left as it was).
bool savePaletteFile(const QString& path);

// The first symbol code from 33 to 123 that no thread but the newest uses; 0
// when all are taken.
int16_t nextUnusedSymbol();

}  // namespace wz
