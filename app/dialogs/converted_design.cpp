/*
 * Turns a picture conversion into design content. importCandidates lists the colours a source
 * offers, either the palette's threads or a catalogue's threads. writeConvertedChart can replace
 * the palette with the threads the chart added and then writes the chart's cells into the grid
 * inside a margin.
 */
#include "converted_design.h"

#include "design_engine.h"
#include "grid.h"
#include "palette.h"
#include "palette_events.h"
#include "thread_catalogue.h"

namespace wz {

std::vector<ThreadCandidate> importCandidates(int threadType, const ThreadCatalogues& catalogues) {
  std::vector<ThreadCandidate> candidates;
  // Source 0 reads palette entries 1 to count and skips the cloth at 0, so candidate j is entry j
  // + 1.
  if (threadType == 0) {
    const design::Palette& palette = design::palette();
    for (int i = 1; i <= palette.count(); ++i)
      candidates.push_back({palette.colour(i), palette.number(i), palette.name(i)});
    return candidates;
  }
  // Catalogue numbers and names are trimmed, as the palette's own entries would be compared.
  for (const CatalogueThread& t : catalogues.catalogue(threadType).threads)
    candidates.push_back({t.colour, t.trimmedNumber(), t.name.trimmed()});
  return candidates;
}

void writeConvertedChart(const ConvertedChart& chart,
                         const std::vector<ThreadCandidate>& candidates, bool currentPalette) {
  // The palette's changes are held back and announced once, when the burst ends on return.
  const design::PaletteBurst burst;
  if (!currentPalette) {
    design::Palette& palette = design::palette();
    // The count goes to 0 first, so the appends below build the palette from nothing. The indexes
    // that appendNew returns are not used.
    palette.setCount(0);
    // The conversion adds no more threads than a palette holds.
    for (int t : chart.added) {
      // Each value in chart.added is an index into candidates.
      const ThreadCandidate& c = candidates[size_t(t)];
      palette.appendNew(c.number, c.name, c.colour);
    }
  }
  const int m = chart.margin;
  for (int y = 0; y < chart.height; ++y)
    for (int x = 0; x < chart.width; ++x) design::grid().setFull(x + m, y + m, chart.cell(x, y));
  design::grid().setSize(chart.width + 2 * m, chart.height + 2 * m);
}

}  // namespace wz
