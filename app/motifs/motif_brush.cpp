// A motif taken from the paste brush, and the paste brush made from a motif.
#include <algorithm>

#include "area_buffer.h"
#include "motif.h"
#include "motif_palette.h"

namespace wz::motifs {

namespace {

// Edges are inclusive: a knot or backstitch end may lie on the right or bottom edge line, at x ==
// w or y == h.
bool inside(float x, float y, int w, int h) { return x >= 0 && x <= w && y >= 0 && y <= h; }

// Colours beyond the palette the brush can name are not thread colours.
int paletteColour(int c) { return c <= MaxMotifThreads ? c : 0; }

void markUsed(std::vector<Mot_Palette>& palette, int colour) {
  // Colour 0 means no thread; growing the palette to `colour` entries makes every marked colour
  // name an entry, even beyond the palette passed in.
  if (colour <= 0 || colour > MaxMotifThreads) return;
  if (size_t(colour) > palette.size()) palette.resize(size_t(colour));
  palette[size_t(colour) - 1].InUse = true;
}

}  // namespace

void Motif::create_Motif(const editor::AreaBlock& area, std::vector<Mot_Palette> palette) {
  Width = int16_t(area.w);
  Height = int16_t(area.h);
  // Every entry starts unmarked, so only colours the brush uses end up in use.
  for (Mot_Palette& p : palette) p.InUse = false;
  Stitches.clear();
  for (int j = 0; j < area.w; ++j)
    for (int i = 0; i < area.h; ++i) {
      // at takes row then column: i is the row, stored as Y, and j the column, stored as X.
      const editor::AreaCell& c = area.at(i, j);
      const Mot_Stitch s{{},
                         int16_t(j),
                         int16_t(i),
                         uint8_t(paletteColour(c.Color1)),
                         uint8_t(paletteColour(c.Color2)),
                         uint8_t(std::min<int>(c.Direction, 2))};
      // Cells with neither colour are empty and are not stored.
      if (s.c1 == 0 && s.c2 == 0) continue;
      Stitches.push_back(s);
      markUsed(palette, s.c1);
      markUsed(palette, s.c2);
    }
  Knots = {};
  // A colour is marked in use only when Add returns true.
  for (const Knot& k : area.BufferKnots)
    if (inside(k.X, k.Y, area.w, area.h) && Knots.Add({}, k.X, k.Y, k.ColorIndex, k.IsBead))
      markUsed(palette, k.ColorIndex);
  Backstitches = {};
  for (const BackStitch& b : area.BufferBackStitches)
    if (inside(b.x1, b.y1, area.w, area.h) && inside(b.x2, b.y2, area.w, area.h) &&
        Backstitches.Add({}, b.x1, b.y1, b.x2, b.y2, b.ColorIndex))
      markUsed(palette, b.ColorIndex);
  Palette = std::move(palette);
}

editor::AreaBlock Motif::create_Brush(const PaletteMatch& match) const {
  const auto mapped = [&](int c) {
    // Colours outside 0..MaxMotifThreads become 0; the others go through match.map by motif
    // position.
    return c >= 0 && c <= MaxMotifThreads ? match.map[size_t(c)] : 0;
  };
  editor::AreaBlock block = editor::AreaBlock::empty(Width, Height);
  // Stitches outside the Width x Height block are dropped.
  for (const Mot_Stitch& s : Stitches)
    if (block.contains(s.Y, s.X))
      block.at(s.Y, s.X) = {uint8_t(mapped(s.c1)), uint8_t(mapped(s.c2)), s.Dir};
  for (const Knot& k : Knots)
    block.BufferKnots.Add({}, k.X, k.Y, int16_t(mapped(k.ColorIndex)), k.IsBead);
  for (const BackStitch& b : Backstitches)
    block.BufferBackStitches.Add({}, b.x1, b.y1, b.x2, b.y2, int16_t(mapped(b.ColorIndex)));
  return block;
}

}  // namespace wz::motifs
