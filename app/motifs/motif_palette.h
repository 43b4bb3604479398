// Matching a motif's threads to the current palette: which thread each
// motif colour becomes, and which of the motif's threads the palette gains.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "motif.h"

namespace wz::motifs {

struct PaletteThreadRef {
  QString Number;
  int32_t RGB = 0;
};

struct PaletteMatch {
  // Entry k: the palette index motif colour k becomes; entry 0 stays 0.
  std::array<int16_t, MaxMotifThreads + 1> map{};
  // The motif threads appended to the palette, in order.
  std::vector<Mot_Palette> added;
  // Some motif thread found no place, as the palette was full, and took the
  // nearest colour instead.
  bool paletteFull = false;
};

// `palette` holds threads 1..MaxPal (index i at position i - 1) and gains the
// added threads. A motif thread in use whose number the palette lacks is
// appended while there is room for it. Each used motif colour then becomes
// the first thread of exactly its colour, else the first of its number,
// else (no room was left for it) the nearest colour.
PaletteMatch matchMotifPalette(const std::vector<Mot_Palette>& motif,
                               std::vector<PaletteThreadRef>& palette);

// The engine's colour distance: the sum of the three channels' differences.
int colourDistance(int32_t a, int32_t b);

}  // namespace wz::motifs
