// Writes the seed pictures of pcx_reader_fuzz into the folder named by its
// argument, laid out with the tests' builder (app/testing/picture_bytes.h):
// one of each layout the reader knows, encoded and plain.
#include <QDir>

#include "picture_bytes.h"
#include "seed_folder.h"

namespace {

using wz::test::PcxLayout;

// Fills planes × lineBytes() × height raw bytes with the pattern i * 37 / 5, cut to 8 bits, so
// runs and changes both occur. For example, i = 10 gives 74, and i = 100 gives 740, kept as 228.
// The raw bytes follow the header, packed by pcxRle when the layout's encoding is nonzero.
QByteArray picture(PcxLayout l, bool endPalette) {
  std::vector<uint8_t> raw;
  for (int i = 0; i < l.planes * l.lineBytes() * l.height; ++i) raw.push_back(uint8_t(i * 37 / 5));
  QByteArray file = wz::test::pcxHeader(l);
  if (l.encoding)
    file += wz::test::pcxRle(raw);
  else
    file += QByteArray(reinterpret_cast<const char*>(raw.data()), int(raw.size()));
  // A 256-colour table after the pixels; main asks for it only with 8 bits and one plane.
  if (endPalette) {
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i) colours.push_back(qRgb(i, 255 - i, i / 3));
    file += wz::test::pcxEndPalette(colours);
  }
  return file;
}

// Every seed is 19 × 7 with a 16-entry header palette; encoding defaults to 1, the run-length
// path.
PcxLayout layout(int bits, int planes, int encoding = 1) {
  PcxLayout l;
  l.bitsPerPixel = bits, l.planes = planes, l.encoding = encoding, l.width = 19, l.height = 7;
  for (int i = 0; i < 16; ++i) l.headerPalette.push_back(qRgb(i * 16, 200 - i * 10, i * 3));
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<QDir> seeds = wz::fuzz::seedFolder(argc, argv);
  if (!seeds) return 2;
  const QDir& folder = *seeds;
  // writeSeed comes before && ok, so each later seed is still written after one fails.
  bool ok = wz::fuzz::writeSeed(folder, "vga.pcx", picture(layout(8, 1), true));
  ok = wz::fuzz::writeSeed(folder, "vga-plain.pcx", picture(layout(8, 1, 0), true)) && ok;
  ok = wz::fuzz::writeSeed(folder, "truecolour.pcx", picture(layout(8, 3), false)) && ok;
  ok = wz::fuzz::writeSeed(folder, "ega.pcx", picture(layout(1, 4), false)) && ok;
  ok = wz::fuzz::writeSeed(folder, "mono.pcx", picture(layout(1, 1), false)) && ok;
  ok = wz::fuzz::writeSeed(folder, "cga.pcx", picture(layout(2, 1), false)) && ok;
  return ok ? 0 : 1;
}
