/*
 * Sorts the colours by lightness once, keeping each one's place in the given list; each lookup
 * then starts at the first colour not darker than the one asked for and walks both ways, each walk
 * ending once its lightness gap squared exceeds the best distance so far.
 */
#include "nearest_lab.h"

#include <algorithm>
#include <limits>

namespace wz {

NearestLab::NearestLab(const std::vector<Lab>& colours) {
  for (int i = 0; i < int(colours.size()); ++i) m_byLightness.push_back({colours[i], i});
  std::sort(m_byLightness.begin(), m_byLightness.end(),
            [](const Entry& x, const Entry& y) { return x.lab.L < y.lab.L; });
}

int NearestLab::operator()(const Lab& c) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  // False once the lightness difference alone is beyond the best: it only
  // grows further out, and the whole distance is never below it.
  auto consider = [&](const Entry& e) {
    const float dl = e.lab.L - c.L;
    // Strictly greater, so a colour whose lightness gap alone equals the best is still measured
    // and can win a tie by its earlier position.
    if (dl * dl > bestDistance) return false;
    const float d = squaredDistance(e.lab, c);
    if (d < bestDistance || (d == bestDistance && e.position < best))
      best = e.position, bestDistance = d;
    return true;
  };
  const auto first = std::lower_bound(m_byLightness.begin(), m_byLightness.end(), c.L,
                                      [](const Entry& e, float l) { return e.lab.L < l; });
  auto up = first, down = first;
  bool upward = up != m_byLightness.end(), downward = down != m_byLightness.begin();
  while (upward || downward) {
    if (upward) upward = consider(*up) && ++up != m_byLightness.end();
    if (downward) downward = consider(*--down) && down != m_byLightness.begin();
  }
  return best;
}

}  // namespace wz
