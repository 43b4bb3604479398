// Writes the seeds of png16_decoder_fuzz into the folder named by its
// argument: small 16-bit PNGs of colour and grey, as Qt writes them (its
// writer picks each row's filter), and filtered rows to make a file around.
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include "seed_folder.h"

namespace {

QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "png");
  return bytes;
}

QImage sample(int w, int h) {
  QImage image(w, h, QImage::Format_RGBX64);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixelColor(x, y,
                          QColor::fromRgba64(quint16(x * 9001 + y * 77), quint16(y * 4099),
                                             quint16((x ^ y) * 1021)));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::optional<QDir> seeds = wz::fuzz::seedFolder(argc, argv);
  if (!seeds) return 2;
  const QImage colour = sample(7, 5);
  bool ok = wz::fuzz::writeSeed(*seeds, "colour16.png", png(colour));
  ok = wz::fuzz::writeSeed(*seeds, "grey16.png",
                           png(colour.convertToFormat(QImage::Format_Grayscale16))) &&
       ok;
  ok = wz::fuzz::writeSeed(*seeds, "wide16.png", png(sample(33, 2))) && ok;
  // Filtered rows for the harness to make a file around: 9 x 4 colour
  // pixels, 40-byte chunks, each row with a filter of its own.
  QByteArray rows("rows\x08\x03\x00\x27", 8);
  for (int filter = 0; filter < 4; ++filter) {
    rows += char(filter + 1);
    for (int i = 0; i < 9 * 6; ++i) rows += char(i * 37 + filter * 11);
  }
  ok = wz::fuzz::writeSeed(*seeds, "rows", rows) && ok;
  return ok ? 0 : 1;
}
