// How the threads that stitches name look where a stitch is drawn. The
// collections keep only palette indices; whoever owns the palette answers for
// them, so drawing needs no palette of its own.
#pragma once

#include <cstdint>

namespace wz {

class ThreadLook {
 public:
  virtual ~ThreadLook() = default;

  // The colour of thread `index` (a platform::Rgb value, red in the low byte).
  virtual int32_t colour(int index) const = 0;
  // The chart symbol of thread `index`: a character code of the symbol
  // font's 8-bit set.
  virtual int16_t symbol(int index) const = 0;
};

}  // namespace wz
