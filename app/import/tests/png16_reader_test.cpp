#include "png16_reader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <random>
#include <vector>

#include "picture_io.h"

namespace wz {
namespace {

enum Chunk { NoChunk, Gamma, Srgb, GammaAndChroma };

struct Png16 {
  const char* name;
  int colourType;
  bool interlaced;
  Chunk chunk;
  bool transparentColour;
};

void PrintTo(const Png16& kind, std::ostream* out) { *out << kind.name; }

void appendTo(png_structp png, png_bytep data, size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// A 16-bit PNG of `w` × `h` whose samples run through every value when
// there are enough of them, in an order no row repeats.
QByteArray png16(const Png16& kind, int w, int h) {
  QByteArray out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendTo, nullptr);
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
QImage asQtReadsIt(const QByteArray& bytes, QString* error = nullptr) {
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

QImage pixelsOf(const QImage& image) {
  QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  rgb.setColorSpace(QColorSpace());
  return rgb;
}

// Where two pictures first differ, for a readable failure.
std::string firstDifference(const QImage& a, const QImage& b) {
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

// A file of `bytes` named `name`, in a folder kept while the tests run.
QString fileHolding(const QByteArray& bytes, const char* name) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    return {};
  return path;
}

class Png16Kinds : public ::testing::TestWithParam<Png16> {};

TEST_P(Png16Kinds, ReadAsQtReadsItConvertedTo24Bits) {
  const Png16& kind = GetParam();
  const QByteArray bytes = png16(kind, 256, 256);
  const QImage expected = asQtReadsIt(bytes);
  ASSERT_FALSE(expected.isNull());
  const DecodedPicture read = readPictureBytes(bytes);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  EXPECT_EQ(firstDifference(pixelsOf(read.image), expected), "none");
  EXPECT_EQ(read.originalSize, QSize(256, 256));
  const bool plain =
      (kind.colourType == PNG_COLOR_TYPE_RGB || kind.colourType == PNG_COLOR_TYPE_GRAY) &&
      !kind.transparentColour;
  // Only plain pictures take the short way; the others are Qt's to read.
  EXPECT_EQ(!readPlainPng16(bytes).isNull(), plain);
  if (plain) {
    EXPECT_EQ(read.image.format(), QImage::Format_RGB32);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, Png16Kinds,
    ::testing::Values(Png16{"rgb", PNG_COLOR_TYPE_RGB, false, NoChunk, false},
                      Png16{"grey", PNG_COLOR_TYPE_GRAY, false, NoChunk, false},
                      Png16{"rgb_interlaced", PNG_COLOR_TYPE_RGB, true, NoChunk, false},
                      Png16{"grey_interlaced", PNG_COLOR_TYPE_GRAY, true, NoChunk, false},
                      Png16{"rgb_gamma", PNG_COLOR_TYPE_RGB, false, Gamma, false},
                      Png16{"rgb_srgb", PNG_COLOR_TYPE_RGB, false, Srgb, false},
                      Png16{"rgb_chroma", PNG_COLOR_TYPE_RGB, false, GammaAndChroma, false},
                      Png16{"grey_gamma", PNG_COLOR_TYPE_GRAY, false, Gamma, false},
                      Png16{"rgba", PNG_COLOR_TYPE_RGBA, false, NoChunk, false},
                      Png16{"grey_alpha", PNG_COLOR_TYPE_GRAY_ALPHA, false, NoChunk, false},
                      Png16{"grey_transparent", PNG_COLOR_TYPE_GRAY, false, NoChunk, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Png16Reader, LargerThanThePictureSideIsLeftToQt) {
  const QByteArray bytes = png16({"rgb", PNG_COLOR_TYPE_RGB, false, NoChunk, false}, 4001, 2);
  EXPECT_TRUE(readPlainPng16(bytes).isNull());
  EXPECT_TRUE(readPictureBytes(bytes).ok());
}

// Qt's own reading of a colour picture with a transparent colour leaves the
// last quarter of each row unset, so only where it goes is checked.
TEST(Png16Reader, TransparentColourIsLeftToQt) {
  const QByteArray bytes = png16({"rgb", PNG_COLOR_TYPE_RGB, false, NoChunk, true}, 16, 16);
  EXPECT_TRUE(readPlainPng16(bytes).isNull());
  EXPECT_TRUE(readPictureBytes(bytes).ok());
}

TEST(Png16Reader, EightBitPngIsLeftToQt) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "PNG"));
  EXPECT_TRUE(readPlainPng16(bytes).isNull());
}

// A file read from disk a piece at a time gives what its bytes give, under
// any name.
TEST(Png16Reader, FileReadsAsItsBytes) {
  const QByteArray bytes = png16({"rgb", PNG_COLOR_TYPE_RGB, true, Gamma, false}, 40, 30);
  const QImage expected = asQtReadsIt(bytes);
  for (const char* name : {"photo.png", "photo", "photo.tga"}) {
    SCOPED_TRACE(name);
    const DecodedPicture read = readPicture(fileHolding(bytes, name));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(firstDifference(pixelsOf(read.image), expected), "none");
  }
}

// Cut anywhere, or damaged in its pixels, a file gives what Qt's reader
// gives: the same reason, or the same picture where Qt makes one.
TEST(Png16Reader, DamagedFileGivesWhatQtGives) {
  const QByteArray whole = png16({"rgb", PNG_COLOR_TYPE_RGB, false, NoChunk, false}, 64, 48);
  std::vector<QByteArray> damaged;
  for (qsizetype cut : {qsizetype(7), qsizetype(20), qsizetype(40), whole.size() / 2,
                        whole.size() - 13, whole.size() - 1})
    damaged.push_back(whole.left(cut));
  QByteArray flipped = whole;
  flipped[whole.size() / 2] = char(flipped[whole.size() / 2] ^ 0x5A);
  damaged.push_back(flipped);
  for (const QByteArray& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    QString qtError;
    const QImage qt = asQtReadsIt(bytes, &qtError);
    const DecodedPicture read = readPictureBytes(bytes);
    ASSERT_EQ(read.ok(), !qt.isNull()) << read.error.toStdString();
    const DecodedPicture fromFile = readPicture(fileHolding(bytes, "cut.png"));
    EXPECT_EQ(fromFile.error, read.error);
    EXPECT_EQ(pixelsOf(fromFile.image), pixelsOf(read.image));
    if (read.ok()) {
      EXPECT_EQ(pixelsOf(read.image), qt);
    } else {
      EXPECT_EQ(read.error, qtError);
    }
  }
}

}  // namespace
}  // namespace wz
