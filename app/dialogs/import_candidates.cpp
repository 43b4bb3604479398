/*
 * Lists the threads offered for import for a thread type. Type 0 takes the design's own palette.
 * Any other type takes that type's catalogue, with number and name trimmed.
 */
#include "import_candidates.h"

#include "palette.h"
#include "thread_catalogue.h"

namespace wz {

std::vector<ThreadCandidate> importCandidates(int threadType, const ThreadCatalogues& catalogues) {
  std::vector<ThreadCandidate> candidates;
  if (threadType == 0) {
    const design::Palette& palette = design::palette();
    // Palette entries are numbered from 1, so the loop runs up to count inclusive.
    for (int i = 1; i <= palette.count(); ++i)
      candidates.push_back({palette.colour(i), palette.number(i), palette.name(i)});
    return candidates;
  }
  for (const CatalogueThread& t : catalogues.catalogue(threadType).threads)
    candidates.push_back({t.colour, t.trimmedNumber(), t.name.trimmed()});
  return candidates;
}

}  // namespace wz
