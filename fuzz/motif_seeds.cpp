// Writes the seed motifs of motif_reader_fuzz into the folder named by its
// argument: a small motif with knots, beads, backstitches and a name with a
// comma, one with the largest side and many stitches, and one of odd fields.
#include <QByteArray>
#include <QDir>

#include "motif.h"
#include "seed_folder.h"

namespace {

using wz::motifs::Motif;

Motif small() {
  Motif m;
  m.Width = 3;
  m.Height = 2;
  m.Stitches = {{{}, 0, 0, 1, 0, 0}, {{}, 2, 1, 1, 2, 1}, {{}, 1, 0, 0, 2, 2}};
  m.Knots.Add({}, 0.5f, 0.5f, 1, -1);
  m.Knots.Add({}, 3, 2, 2, 0);
  m.Backstitches.Add({}, 0, 0, 1.5f, 2, 2);
  m.Palette = {{{}, "DMC    321", "Red, dark", 255, true},
               {{}, "DMC    820", "Blue", 0xFF0000, true},
               {{}, "DMC    310", "Black", 0, false}};
  return m;
}

Motif large() {
  Motif m;
  m.Width = 1000;
  m.Height = 40;
  for (int16_t x = 0; x < 1000; x += 3)
    for (int16_t y = 0; y < 40; y += 7) m.Stitches.push_back({{}, x, y, uint8_t(1 + x % 90), 0, 0});
  for (int i = 1; i <= wz::motifs::MaxMotifThreads; ++i)
    m.Palette.push_back(
        {{}, QString::number(i), QStringLiteral("Thread %1").arg(i), i * 1000, true});
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<QDir> seeds = wz::fuzz::seedFolder(argc, argv);
  if (!seeds) return 2;
  const QDir& folder = *seeds;
  bool ok = wz::fuzz::writeSeed(folder, "small.MOTIF", wz::motifs::motifText(small()));
  ok = wz::fuzz::writeSeed(folder, "large.MOTIF", wz::motifs::motifText(large())) && ok;
  ok = wz::fuzz::writeSeed(folder, "odd-fields.MOTIF",
                           "\"Studio Motif V1\",2, 2 \n1\r0,1.5,1,0,0\n1\n.5,1e0,1,#TRUE#\n0\n"
                           "1\n\"a, \"\"b\"junk,\"310\",255,#TRUE#\r\n") &&
       ok;
  return ok ? 0 : 1;
}
