#include "converted_design.h"

#include "design_engine.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "palette_file.h"
#include "thread_catalogue.h"

namespace wz {

namespace {

using eng::v16;
using eng::v32;

void addThread(int n, const ThreadCandidate& t) {
  eng::SetMaxPal(v16(n));
  eng::setPalName(n, t.name);
  eng::SetPalColor(v16(n), v32(t.colour));
  eng::SetPalSymbolColor(v16(n), v32(t.colour));
  eng::SetPalStrands(v16(n), v16(2));
  eng::setPalNumber(n, t.number);
  eng::setPalInfo(n, {});
  eng::SetPalSymbol(v16(n), v16(nextUnusedSymbol()));
}

}  // namespace

std::vector<ThreadCandidate> importCandidates(int threadType, const ThreadCatalogues& catalogues) {
  std::vector<ThreadCandidate> candidates;
  if (threadType == 0) {
    for (int i = 1; i <= eng::maxPal(); ++i)
      candidates.push_back({eng::palColor(i), eng::palNumber(i), eng::palName(i)});
    return candidates;
  }
  for (const CatalogueThread& t : catalogues.catalogue(threadType).threads)
    candidates.push_back({t.colour, t.trimmedNumber(), t.name.trimmed()});
  return candidates;
}

void writeConvertedChart(const ConvertedChart& chart,
                         const std::vector<ThreadCandidate>& candidates, bool currentPalette) {
  if (!currentPalette) {
    eng::SetMaxPal(v16(0));
    int n = 0;
    for (int t : chart.added) addThread(++n, candidates[size_t(t)]);
  }
  const int m = chart.margin;
  for (int y = 0; y < chart.height; ++y)
    for (int x = 0; x < chart.width; ++x) eng::setFull(x + m, y + m, chart.cell(x, y));
  eng::setBounds(chart.width + 2 * m, chart.height + 2 * m);
}

}  // namespace wz
