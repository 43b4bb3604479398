// The nearest of a fixed set of OKLab colours to any colour asked for,
// found without measuring the distance to every one of them: the colours
// are kept in order of lightness, and the search goes out from the asked
// colour's lightness both ways, each way stopping where the difference in
// lightness alone is already farther than the best found.
#pragma once

#include <vector>

#include "colour_spaces.h"

namespace wz {

class NearestLab {
 public:
  // `colours` must not be empty.
  explicit NearestLab(const std::vector<Lab>& colours);

  // The position in `colours` of the least squaredDistance(colour, c), the
  // first of equal ones: the answer of measuring them all in order, to the
  // last bit, since a sum of squares never rounds below one of its parts.
  int operator()(const Lab& c) const;

 private:
  struct Entry {
    Lab lab;
    int position;
  };
  std::vector<Entry> m_byLightness;
};

}  // namespace wz
