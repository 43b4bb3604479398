// Glyphs drawn once per face, size and character, then stamped: charts draw
// the same few symbols thousands of times per view.
#pragma once

#include <QString>
#include <vector>

namespace platform::detail {

struct GlyphRun {
  int x, y, length;  // relative to the character cell's top-left corner
};

struct Glyph {
  std::vector<GlyphRun> runs;
  int advance = 0;
  int height = 0;
};

// The aliased glyph of `c` in `face` at `pixelSize`.
const Glyph& glyphFor(const QString& face, int pixelSize, QChar c);

}  // namespace platform::detail
