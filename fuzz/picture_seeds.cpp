// Writes the seed pictures of picture_reader_fuzz into the folder named by
// its argument: small pictures in the formats Qt reads, a headerless bitmap
// (.dib), 16-bit PNGs, and one larger than the reader keeps.
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include "seed_folder.h"

namespace {

QImage sample(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgba(x * 40, y * 40, 128, x == y ? 0 : 255));
  return image;
}

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::optional<QDir> seeds = wz::fuzz::seedFolder(argc, argv);
  if (!seeds) return 2;
  const QDir& folder = *seeds;
  const QImage small = sample(6, 4);
  bool ok = true;
  for (const char* format : {"png", "jpg", "bmp", "gif", "ppm"})
    ok = wz::fuzz::writeSeed(folder, (QByteArray("small.") + format).constData(),
                             encoded(small, format)) &&
         ok;
  // 16 bits a channel, colour and grey: read straight to 8 bits by our
  // decoder.
  ok = wz::fuzz::writeSeed(folder, "small16.png",
                           encoded(small.convertToFormat(QImage::Format_RGBX64), "png")) &&
       ok;
  ok = wz::fuzz::writeSeed(folder, "grey16.png",
                           encoded(small.convertToFormat(QImage::Format_Grayscale16), "png")) &&
       ok;
  // A bitmap without its 14-byte file header, as the clipboard hands it.
  ok = wz::fuzz::writeSeed(folder, "small.dib",
                           encoded(small.convertToFormat(QImage::Format_RGB32), "bmp").mid(14)) &&
       ok;
  // Taller than the reader keeps: read scaled down.
  QImage tall(2, 4100, QImage::Format_Indexed8);
  tall.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  tall.fill(1);
  ok = wz::fuzz::writeSeed(folder, "tall.png", encoded(tall, "png")) && ok;
  return ok ? 0 : 1;
}
