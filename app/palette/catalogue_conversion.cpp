/*
 * Replaces each palette thread from 1 to lastThread() with the nearest catalogue thread by the
 * engine's colour distance, taking its name, colour and number. The number and name are cut from
 * the entry's text at a fixed 11 characters. One PaletteBurst spans all of the writes.
 */
#include "catalogue_conversion.h"

#include "engine.h"
#include "palette.h"
#include "palette_entry.h"
#include "palette_events.h"
#include "thread_catalogue.h"

namespace wz::palette {

namespace {
constexpr int32_t FarthestStart = 16777215;
constexpr int NumberChars = 11;
}  // namespace

int nearestThread(const ThreadCatalogue& catalogue, int32_t colour) {
  int best = -1;
  int32_t bestDistance = FarthestStart;
  for (std::size_t j = 0; j < catalogue.threads.size(); ++j) {
    int32_t a = colour, b = catalogue.threads[j].colour, sum = 0;
    // GetDiff takes pointers, so copies are passed to leave `colour` and the catalogue untouched.
    const int32_t distance = eng::GetDiff(&a, &b, &sum);
    if (distance < bestDistance) {  // strictly: the first of equals stays
      bestDistance = distance;
      best = int(j);
    }
  }
  return best;
}

// For example, "310        Black" gives "310" and "Black".
QString entryNumber(const QString& entryText) { return entryText.left(NumberChars).trimmed(); }
QString entryName(const QString& entryText) { return entryText.mid(NumberChars).trimmed(); }

void ConvertToCatalogue(const ThreadCatalogue& catalogue) {
  // The early return for an empty catalogue keeps nearestThread from returning -1 before the index
  // below.
  if (catalogue.threads.empty()) return;
  const design::PaletteBurst burst;
  design::Palette& palette = design::palette();
  // Thread 0 is not converted.
  for (int i = 1; i <= lastThread(); ++i) {
    const int j = nearestThread(catalogue, palette.colour(i));
    const CatalogueThread& t = catalogue.threads[std::size_t(j)];
    const QString text = t.text();
    palette.setName(i, entryName(text));
    palette.setColour(i, t.colour);
    palette.setNumber(i, entryNumber(text));
  }
}

}  // namespace wz::palette
