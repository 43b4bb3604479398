// Glyphs drawn once per face, size and character, then stamped: charts draw
// the same few symbols thousands of times per view.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

struct GlyphRun {
  int x, y, length;  // relative to the character cell's top-left corner
};

struct Glyph {
  std::vector<GlyphRun> runs;
  int advance = 0;
  int height = 0;
  int margin = 0;  // how far the glyph may reach outside its cell: its pixel size
};

// The pixel size text of `pointSize` points has on the display.
int pixelSizeOf(int pointSize);

// The aliased glyphs of one face at one pixel size, by 8-bit character code,
// each drawn at its first use.
class GlyphSet {
 public:
  GlyphSet(std::string face, int pixelSize) : m_face(std::move(face)), m_pixelSize(pixelSize) {}
  const Glyph& operator[](unsigned char code);

 private:
  std::string m_face;
  int m_pixelSize;
  std::array<std::unique_ptr<Glyph>, 256> m_glyphs;
};

GlyphSet& glyphSet(std::string_view face, int pixelSize);

}  // namespace platform::detail
