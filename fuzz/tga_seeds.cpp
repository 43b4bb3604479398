// Writes the seed pictures of tga_reader_fuzz into the folder named by its
// argument, laid out with the tests' builder (app/testing/picture_bytes.h):
// true colour, colour-mapped and grey, plain and run-length, with and
// without the footer.
#include <QDir>

#include "picture_bytes.h"
#include "seed_folder.h"

namespace {

using wz::test::TgaLayout;

// Each seed is 11 × 5, so 55 pixels, with "seed" as its id.
QByteArray picture(int type, int bits, int alphaBits, bool footer) {
  TgaLayout l;
  l.type = type, l.pixelBits = bits, l.alphaBits = alphaBits, l.width = 11, l.height = 5;
  l.id = "seed";
  // The low three bits pick the kind: 1 is colour-mapped (types 1 and 9), and 3 is grey (types 3
  // and 11). A mapped picture gets six map colours starting at index 2, and its pixelBits is
  // forced to 8 whatever was passed.
  if ((type & 7) == 1) {
    for (int i = 0; i < 6; ++i) l.map.push_back(qRgb(i * 40, 250 - i * 30, 7 * i));
    l.mapFirst = 2, l.pixelBits = 8;
  }
  QByteArray pixels;
  for (int i = 0; i < l.width * l.height; ++i) {
    const QRgb c = qRgba(i < 20 ? 90 : i * 4, 60, 200 - i, 128 + i);
    // The first 20 mapped pixels all hold index 2, which gives the run-length coder a run; after
    // that, i = 25 gives 2 + 25 % 6 = 3.
    if ((type & 7) == 1)
      pixels.append(char(l.mapFirst + (i < 20 ? 0 : i % 6)));
    else if ((type & 7) == 3)
      pixels.append(char(qGray(c)));
    else
      pixels += wz::test::tgaColour(c, l.pixelBits);
  }
  // Bytes per pixel, rounded up: 16 bits gives 2, 24 gives 3, 32 gives 4. Types 8 and above are
  // run-length.
  const int size = (l.pixelBits + 7) / 8;
  QByteArray file = wz::test::tgaHeader(l) + (type >= 8 ? wz::test::tgaRle(pixels, size) : pixels);
  return footer ? file + wz::test::tgaFooter() : file;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<QDir> seeds = wz::fuzz::seedFolder(argc, argv);
  if (!seeds) return 2;
  const QDir& folder = *seeds;
  // Each call comes before && ok, so a failed write does not stop the remaining seeds.
  bool ok = wz::fuzz::writeSeed(folder, "true24.tga", picture(2, 24, 0, true));
  ok = wz::fuzz::writeSeed(folder, "true32-rle.tga", picture(10, 32, 8, false)) && ok;
  ok = wz::fuzz::writeSeed(folder, "true16-rle.tga", picture(10, 16, 1, false)) && ok;
  ok = wz::fuzz::writeSeed(folder, "mapped.tga", picture(1, 8, 0, false)) && ok;
  ok = wz::fuzz::writeSeed(folder, "mapped-rle.tga", picture(9, 8, 0, true)) && ok;
  ok = wz::fuzz::writeSeed(folder, "grey-rle.tga", picture(11, 8, 0, false)) && ok;
  return ok ? 0 : 1;
}
