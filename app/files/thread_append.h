// Appending a catalogue thread to the palette, as the thread box does.
#pragma once

#include <QString>

namespace wz {

struct CatalogueThread;

enum class AppendOutcome { Appended, Skipped, Full };

// True when a thread of the palette (1 to MaxPal) has exactly this number.
bool paletteHasNumber(const QString& number);

// Appends `thread` as the palette's last entry: its colour as colour and
// alternative colour, two strands, no information and the first free symbol.
// A number the palette has already is asked about first (No gives Skipped);
// a full palette says "Maximum number of colours exceeded." and gives Full.
AppendOutcome appendCatalogueThread(const CatalogueThread& thread);

}  // namespace wz
