// 16-bit PNG files made by libpng for the reading tests, and Qt's reading
// of them, the pixels every faster way in must give.
#pragma once

#include <png.h>

#include <QBuffer>
#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "picture_io.h"

namespace wz {

enum Chunk { NoChunk, Gamma, Srgb, GammaAndChroma };

struct Png16 {
  const char* name;
  int colourType;
  bool interlaced;
  Chunk chunk;
  bool transparentColour;
  int filters = PNG_ALL_FILTERS;  // the filters the writer may choose among
  size_t idatBytes = 8192;        // the data of one IDAT chunk, at most
};

inline void PrintTo(const Png16& kind, std::ostream* out) { *out << kind.name; }

inline void appendTo(png_structp png, png_bytep data, size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// A 16-bit PNG of `w` × `h` whose samples run through every value when
// there are enough of them, in an order no row repeats.
inline QByteArray png16(const Png16& kind, int w, int h) {
  QByteArray out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendTo, nullptr);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filters);
  png_set_compression_buffer_size(png, kind.idatBytes);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 16, kind.colourType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (kind.chunk == Gamma) png_set_gAMA(png, info, 1 / 1.8);
  if (kind.chunk == Srgb) png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  if (kind.chunk == GammaAndChroma) {
    png_set_gAMA(png, info, 1 / 2.6);
    png_set_cHRM(png, info, 0.3127, 0.329, 0.68, 0.32, 0.265, 0.69, 0.15, 0.06);
  }
  if (kind.transparentColour) {
    png_color_16 colour{};
    colour.red = colour.green = colour.blue = colour.gray = 0x1234;
    png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  std::vector<png_uint_16> samples(size_t(w * h * channels));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = png_uint_16(i * 40503u);
  std::shuffle(samples.begin(), samples.end(), std::mt19937(7));
  std::vector<png_byte> bytes(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    bytes[2 * i] = png_byte(samples[i] >> 8);
    bytes[2 * i + 1] = png_byte(samples[i] & 0xFF);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) rows[size_t(y)] = bytes.data() + size_t(y * w * channels * 2);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// What the program made of such a file before: Qt's own reading, laid over
// white, as the 24-bit picture every use of it converts to first.
inline QImage asQtReadsIt(const QByteArray& bytes, QString* error = nullptr) {
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // As the program asks: its size first, then the picture.
  reader.setAutoTransform(true);
  (void)reader.size();
  const QImage image = reader.read();
  if (error) *error = reader.errorString();
  if (image.isNull()) return image;
  // The pixels are compared; the colour space the file names is not applied
  // to them by either reader.
  QImage rgb = overWhite(image).convertToFormat(QImage::Format_RGB32);
  rgb.setColorSpace(QColorSpace());
  return rgb;
}

inline QImage pixelsOf(const QImage& image) {
  QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  rgb.setColorSpace(QColorSpace());
  return rgb;
}

// Where two pictures first differ, for a readable failure.
inline std::string firstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return "size or format";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return QStringLiteral("(%1, %2): %3 against %4")
            .arg(x)
            .arg(y)
            .arg(a.pixel(x, y), 8, 16)
            .arg(b.pixel(x, y), 8, 16)
            .toStdString();
  return "none";
}

}  // namespace wz
