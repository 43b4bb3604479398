/*
 * Maps a motif's thread colours onto palette indices in two passes. addMissing first appends each
 * in-use motif thread whose number the palette lacks, until the palette holds MaxMotifThreads. The
 * mapping pass then looks for each in-use colour by exact RGB, then by number, then by nearest
 * colour. Because additions come first, an added thread is found by its own RGB. Indices are
 * 1-based, and 0 means not found.
 */
#include "motif_palette.h"

#include <cstdlib>

namespace wz::motifs {

namespace {

int indexWhere(const std::vector<PaletteThreadRef>& palette, auto&& wanted) {
  for (size_t i = 0; i < palette.size(); ++i)
    if (wanted(palette[i])) return int(i) + 1;
  return 0;
}

// Ties keep the earliest thread; an empty palette gives 0.
int nearest(const std::vector<PaletteThreadRef>& palette, int32_t rgb) {
  int best = 0, bestDistance = 0;
  for (size_t i = 0; i < palette.size(); ++i) {
    const int d = colourDistance(rgb, palette[i].RGB);
    if (best == 0 || d < bestDistance) best = int(i) + 1, bestDistance = d;
  }
  return best;
}

void addMissing(const std::vector<Mot_Palette>& motif, std::vector<PaletteThreadRef>& palette,
                PaletteMatch& match) {
  for (const Mot_Palette& p : motif) {
    if (!p.InUse) continue;
    if (indexWhere(palette, [&](const PaletteThreadRef& t) { return t.Number == p.Number; }))
      continue;
    // The thread is skipped, not dropped from mapping: the mapping pass gives it the nearest
    // colour.
    if (palette.size() >= size_t(MaxMotifThreads)) {
      match.paletteFull = true;
      continue;
    }
    palette.push_back({p.Number, p.RGB});
    match.added.push_back(p);
  }
}

}  // namespace

int colourDistance(int32_t a, int32_t b) {
  int d = 0;
  // Bits above 24 are ignored. For example, 0x0000FF against 0x0000FE gives 1.
  for (int shift = 0; shift <= 16; shift += 8)
    d += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
  return d;
}

PaletteMatch matchMotifPalette(const std::vector<Mot_Palette>& motif,
                               std::vector<PaletteThreadRef>& palette) {
  PaletteMatch match;
  addMissing(motif, palette, match);
  // Bounded by the map's size as well as the motif's. Unused motif colours keep the entry 0.
  for (size_t k = 1; k <= motif.size() && k <= size_t(MaxMotifThreads); ++k) {
    const Mot_Palette& p = motif[k - 1];
    if (!p.InUse) continue;
    // An exact colour wins over a matching number, so a thread whose number is present with a
    // different RGB can map to another thread of its colour.
    int index = indexWhere(palette, [&](const PaletteThreadRef& t) { return t.RGB == p.RGB; });
    if (!index)
      index = indexWhere(palette, [&](const PaletteThreadRef& t) { return t.Number == p.Number; });
    if (!index) index = nearest(palette, p.RGB);
    match.map[k] = int16_t(index);
  }
  return match;
}

}  // namespace wz::motifs
