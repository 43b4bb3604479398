// libFuzzer harness for the motif file reader. Motifs are shared between
// users, so parseMotif must answer every byte string without touching memory
// outside it.
//
// Beyond not crashing: what it accepts is a motif the paste brush can hold
// (sides 1..1000, stitches inside, directions 0..2, colours naming entries in
// use, at most 90 threads), and written again it reads back the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "motif.h"

namespace {

using wz::motifs::Motif;

bool colourOk(const Motif& m, int c, bool zeroAllowed) {
  if (c == 0) return zeroAllowed;
  return c <= int(m.Palette.size()) && m.Palette[size_t(c - 1)].InUse;
}

bool holdable(const Motif& m) {
  if (m.Width < 1 || m.Width > wz::motifs::MaxMotifSide || m.Height < 1 ||
      m.Height > wz::motifs::MaxMotifSide ||
      m.Palette.size() > size_t(wz::motifs::MaxMotifThreads) ||
      m.Stitches.size() > size_t(m.Width) * size_t(m.Height))
    return false;
  for (const auto& s : m.Stitches)
    if (s.X < 0 || s.X >= m.Width || s.Y < 0 || s.Y >= m.Height || s.Dir > 2 ||
        !colourOk(m, s.c1, true) || !colourOk(m, s.c2, true))
      return false;
  for (const auto& k : m.Knots)
    if (!std::isfinite(k.X) || !std::isfinite(k.Y) || !colourOk(m, k.ColorIndex, false))
      return false;
  for (const auto& b : m.Backstitches)
    if (!colourOk(m, b.ColorIndex, false)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Motif m;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (wz::motifs::parseMotif(bytes, m) != wz::motifs::MotifRead::Ok) return 0;
  if (!holdable(m)) std::abort();
  // Names are written without line breaks, so the second writing is the
  // one that must be stable.
  const QByteArray once = wz::motifs::motifText(m);
  Motif again;
  if (wz::motifs::parseMotif(once, again) != wz::motifs::MotifRead::Ok) std::abort();
  if (wz::motifs::motifText(again) != once) std::abort();
  return 0;
}
