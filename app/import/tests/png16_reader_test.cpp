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
#include "png16_test_files.h"

namespace wz {
namespace {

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
