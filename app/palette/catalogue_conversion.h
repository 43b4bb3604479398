// Turning every thread of the palette into the nearest thread of one
// maker's catalogue.
#pragma once

#include <QString>
#include <cstdint>

namespace wz {
struct ThreadCatalogue;
}

namespace wz::palette {

// The position of the catalogue thread nearest to `colour` by the engine's
// colour distance (sum of channel differences); the first of equals wins.
// -1 for an empty catalogue.
int nearestThread(const ThreadCatalogue& catalogue, int32_t colour);

// A catalogue entry's number and name as the thread box reads them from
// the entry's text: the first 11 characters, and the rest, both trimmed.
QString entryNumber(const QString& entryText);
QString entryName(const QString& entryText);

// Name, colour and number of threads 1..MaxPal from their nearest catalogue
// threads; symbol, alternative colour, strands and information stay.
// Nothing changes with an empty catalogue.
void ConvertToCatalogue(const ThreadCatalogue& catalogue);

}  // namespace wz::palette
