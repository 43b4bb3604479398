// Palette files (.PALETTE): the threads of a palette as text, one record a
// line of seven fields (number, name, colour, alternative colour, strands,
// symbol, information), ended by a record numbered "STOP".
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "palette.h"

namespace wz {

inline const QString DefaultPaletteFile = QStringLiteral("WZSTUDIO.Palette");
constexpr int MaxThreads = design::MaxThreads;

// "Maximum number of colours exceeded.", when a palette can take no more.
void showPaletteFull();

// The fields of one record, read as the palette and catalogue readers do:
// a field starting with a double quote runs to the next one, any other to
// the next comma, blanks around it removed.
QStringList readRecordFields(const QString& line);

struct PaletteThread {
  QString number;
  QString name;
  int32_t colour = 0;  // 24-bit, red in the low byte
  int32_t symbolColour = 0;
  int16_t strands = 0;
  int16_t symbol = 0;  // 0..255
  QString info;
};

struct PaletteContents {
  std::vector<PaletteThread> threads;  // at most MaxThreads
  bool tooMany = false;                // a thread beyond MaxThreads followed
  // A record had not seven fields, a number field was not a number or out of
  // its range, or a text held a control code: reading stopped there, as at
  // a read error, and the threads before it stay.
  bool damaged = false;
};

// Reads a palette file without touching the palette; a missing file gives
// no threads.
PaletteContents readPaletteFile(const QString& path);

// Replaces the palette by `contents` (saying "Maximum number of colours
// exceeded." when the file held more). Returns the index of the last
// thread, the new current colour, or 0 when there is none.
int setPalette(const PaletteContents& contents);

// readPaletteFile and setPalette.
int loadPaletteFile(const QString& path);

// The default palette at start-up, for New and for charts without one:
// when the file gives no thread, one black thread stands in, so the current
// colour is always a thread. Returns the new current colour, at least 1.
int loadDefaultPalette(const QString& path);

// Writes threads 1 to MaxPal and the "STOP" record; false when the file
// cannot be written (an earlier file of that name is then left as it was).
// A thread numbered "STOP" or nothing is written as "STOP " or " ", which
// reads back as a thread, so the threads after it are kept.
bool savePaletteFile(const QString& path);

// The first symbol code from 33 to 123 that no thread but the newest uses; 0
// when all are taken.
int16_t nextUnusedSymbol();

}  // namespace wz
