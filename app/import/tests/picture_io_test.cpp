/*
 * Checks readPicture, writePicture, readPictureBytes and pictureFileSize on files in a temporary
 * directory per test. Round trips per codec, a named pipe and an oversized file, and a write
 * stopped by a file size limit come first. Then come the format chosen by content over name, alpha
 * laid over white, large pictures scaled down with their stored size kept, and orientation tags.
 * Damaged, empty, missing and unsupported input must each fail with a non-empty reason.
 */
#include "picture_io.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include "file_size_limit.h"
#include "odd_files.h"
#include "picture_bytes.h"

namespace wz {
namespace {

// A 24 by 16 gradient whose channels stay within range: red tops out at 230, green at 225, blue at
// 190.
QImage sample(int w = 24, int h = 16) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 10, y * 15, (x + y) * 5));
  return image;
}

// Worst per-channel gap between two pictures; the callers check that the sizes match first.
int largestChannelDifference(const QImage& a, const QImage& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q))});
    }
  return worst;
}

class PictureFiles : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Fresh for each test and removed with the fixture.
  QTemporaryDir dir_;
};

struct RoundTrip {
  const char* suffix;
  int tolerance;  // lossy codecs may move a channel this far
};

class CodecRoundTrip : public PictureFiles, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(CodecRoundTrip, WrittenPictureReadsBack) {
  const QString name = path(QStringLiteral("picture.") + GetParam().suffix);
  const QImage picture = sample();
  ASSERT_TRUE(writePicture(picture, name, false));
  const DecodedPicture read = readPicture(name);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  ASSERT_EQ(read.image.size(), picture.size());
  // With no scaling, originalSize equals the size read.
  EXPECT_EQ(read.originalSize, picture.size());
  EXPECT_LE(largestChannelDifference(read.image, picture), GetParam().tolerance);
}

// Both tif and tiff are listed so each suffix is mapped; the lossy jpg and webp may drift up to 24
// per channel, and each suffix also names its test.
INSTANTIATE_TEST_SUITE_P(Codecs, CodecRoundTrip,
                         ::testing::Values(RoundTrip{"png", 0}, RoundTrip{"bmp", 0},
                                           RoundTrip{"tif", 0}, RoundTrip{"tiff", 0},
                                           RoundTrip{"jpg", 24}, RoundTrip{"webp", 24},
                                           RoundTrip{"ppm", 0}),
                         [](const auto& p) { return std::string(p.param.suffix); });

// Neither a named pipe (an ordinary open would wait for a writer) nor a file
// beyond what a picture may take in memory is read.
TEST_F(PictureFiles, ANamedPipeOrAHugeFileIsRefusedWithAReason) {
  ASSERT_TRUE(test::makeFifo(path("pipe.pcx")));
  // One byte past the limit, given in megabytes and shifted by 20 into bytes; a sparse file takes
  // hardly any disk space.
  ASSERT_TRUE(test::makeSparseFile(path("huge.pcx"), (qint64(PictureAllocationLimitMB) << 20) + 1));
  for (const char* name : {"pipe.pcx", "huge.pcx"}) {
    const DecodedPicture read = readPicture(path(name));
    EXPECT_FALSE(read.ok()) << name;
    EXPECT_FALSE(read.error.isEmpty()) << name;
    // pictureFileSize refuses both as well, returning an invalid size.
    EXPECT_FALSE(pictureFileSize(path(name)).isValid()) << name;
  }
}

// A full disk fails the last buffered write; the picture on disk stays.
TEST_F(PictureFiles, AWriteCutShortByAFullDiskFailsAndKeepsTheOldFile) {
  writeBytes("old.png", "old picture");
  {
    // The limit lasts only for this block; 16 bytes is far below either encoding of the sample.
    test::FileSizeLimit full(16);
    EXPECT_FALSE(writePicture(sample(), path("old.png"), false));
    EXPECT_FALSE(writePicture(sample(), path("old.png"), true));
  }
  QFile old(path("old.png"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old picture");
  // Both values of the last argument fail, and the listing shows no partly written file left
  // beside the old one.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"old.png"});
}

// Qt reads GIF but writes none: a one-pixel GIF made by hand, red first in
// its colour table.
TEST_F(PictureFiles, GifIsRead) {
  writeBytes("dot.gif", QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                   ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                                   35));
  const DecodedPicture read = readPicture(path("dot.gif"));
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  EXPECT_EQ(read.image.pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(PictureFiles, BitmapFormatWhateverTheName) {
  // With the last argument true the bitmap format is written even under a .png name; an unknown
  // suffix falls back to it with false as well.
  ASSERT_TRUE(writePicture(sample(), path("view.png"), true));
  QFile f(path("view.png"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(2), QByteArray("BM"));
  ASSERT_TRUE(writePicture(sample(), path("view.unknown"), false));
  QFile g(path("view.unknown"));
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_EQ(g.read(2), QByteArray("BM"));
}

TEST_F(PictureFiles, PackedDibIsToldByContent) {
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(sample().save(&buffer, "BMP"));
  // Dropping the 14-byte file header leaves a packed DIB; it and the whole file must both read as
  // the sample.
  writeBytes("packed.dib", bmp.mid(14));
  writeBytes("whole.dib", bmp);
  for (const char* name : {"packed.dib", "whole.dib"}) {
    const DecodedPicture read = readPicture(path(name));
    ASSERT_TRUE(read.ok()) << name << " " << read.error.toStdString();
    EXPECT_EQ(read.image.convertToFormat(QImage::Format_RGB32), sample()) << name;
  }
}

TEST_F(PictureFiles, OurReadersAreChosenByContentAndName) {
  test::PcxLayout pcx;
  pcx.width = 2;
  writeBytes("named.png", test::pcxHeader(pcx) + test::pcxRle({1, 2}) +
                              test::pcxEndPalette({qRgb(0, 0, 0), qRgb(9, 8, 7), qRgb(1, 2, 3)}));
  // PCX content under a .png name is still read as PCX: pixel 1 holds index 2, the end palette's
  // (1, 2, 3).
  EXPECT_EQ(readPicture(path("named.png")).image.pixel(1, 0), qRgb(1, 2, 3));

  test::TgaLayout tga;
  tga.type = 10;
  // Type 10 is run-length true colour; three pixels of one colour in a single run.
  writeBytes("old.tga", test::tgaHeader(tga) + test::tgaRle(test::tgaColour(qRgb(7, 8, 9), 24), 3));
  EXPECT_EQ(readPicture(path("old.tga")).image.pixel(0, 0), qRgb(7, 8, 9));
  // Without the .tga name, the trailing footer identifies the file.
  writeBytes("footer.bin", test::tgaHeader(tga) +
                               test::tgaRle(test::tgaColour(qRgb(7, 8, 9), 24), 3) +
                               test::tgaFooter());
  EXPECT_TRUE(readPicture(path("footer.bin")).ok());
}

TEST_F(PictureFiles, TransparentPixelsLieOverWhite) {
  QImage picture(4, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
  picture.setPixel(1, 0, qRgba(255, 0, 0, 255));
  picture.setPixel(2, 0, qRgba(0, 0, 0, 128));
  picture.setPixel(3, 0, qRgba(0, 0, 255, 0));
  ASSERT_TRUE(picture.save(path("alpha.png")));
  const DecodedPicture read = readPicture(path("alpha.png"));
  ASSERT_TRUE(read.ok());
  // Fully transparent pixels become white whatever their colour, and black at alpha 128 comes out
  // about 127.
  EXPECT_FALSE(read.image.hasAlphaChannel());
  EXPECT_EQ(read.image.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(read.image.pixel(1, 0), qRgb(255, 0, 0));
  EXPECT_NEAR(qRed(read.image.pixel(2, 0)), 127, 1);
  EXPECT_EQ(read.image.pixel(3, 0), qRgb(255, 255, 255));
}

TEST_F(PictureFiles, LargePhotosAreReadScaledDown) {
  QImage wide(5000, 100, QImage::Format_RGB32);
  wide.fill(qRgb(40, 80, 120));
  ASSERT_TRUE(wide.save(path("wide.png")));
  const DecodedPicture read = readPicture(path("wide.png"));
  ASSERT_TRUE(read.ok());
  // The 5000-wide picture is read at 4000, scale 0.8, so its height of 100 becomes 80;
  // originalSize and pictureFileSize keep the stored 5000 by 100.
  EXPECT_EQ(read.image.size(), QSize(4000, 80));
  EXPECT_EQ(read.originalSize, QSize(5000, 100));
  EXPECT_EQ(read.image.pixel(2000, 40), qRgb(40, 80, 120));
  EXPECT_EQ(pictureFileSize(path("wide.png")), QSize(5000, 100));
}

TEST_F(PictureFiles, OrientationTagTurnsThePicture) {
  QImageWriter writer(path("turned.tif"), "tiff");
  writer.setTransformation(QImageIOHandler::TransformationRotate90);
  QImage picture = sample(6, 2);
  ASSERT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
  const DecodedPicture read = readPicture(path("turned.tif"));
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.image.size(), QSize(2, 6));
  // The tag is applied on reading, and originalSize reports the turned 2 by 6 as well.
  EXPECT_EQ(read.originalSize, QSize(2, 6));
  // Turned clockwise, the top-left corner goes to the top right.
  EXPECT_EQ(read.image.pixel(1, 0), picture.pixel(0, 0));
}

TEST_F(PictureFiles, ClaimsBeyondTheLimitAndDamageFailWithAReason) {
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(sample().save(&buffer, "BMP"));
  // A 30000 by 30000 claim in an otherwise small, valid bitmap goes beyond the limit.
  QByteArray huge = bmp;
  test::putLe16(huge, 18, 30000);  // width
  test::putLe16(huge, 22, 30000);  // height
  writeBytes("huge.bmp", huge);
  writeBytes("cut.png", [] {
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    sample().save(&b, "PNG");
    // Half a PNG stream, cut in the middle.
    return png.left(png.size() / 2);
  }());
  writeBytes("empty.jpg", QByteArray());
  writeBytes("text.jpg", "not a picture at all");
  // Alongside the bitmap's claim and the cut PNG: an empty file, plain text under a .jpg name and
  // a file that does not exist.
  for (const char* name : {"huge.bmp", "cut.png", "empty.jpg", "text.jpg", "missing.png"}) {
    const DecodedPicture read = readPicture(path(name));
    EXPECT_FALSE(read.ok()) << name;
    EXPECT_FALSE(read.error.isEmpty()) << name;
  }
}

// Found by fuzzing: a colour-mapped TGA picture cut short, which Qt's TGA
// plug-in read for ever. Whatever it is named, it is refused with a reason.
TEST_F(PictureFiles, ACutShortTgaPictureIsRefusedNotReadForEver) {
  const QByteArray cut = QByteArray::fromHex(
      "0001020052552b506775692e020100001000495349"
      "4f4e2d5846494c452e0001012a01af0000015452"
      "5545564953494f4e2d5846494c452e00");
  // Refused under no suffix and a misleading .png name as well as .tga.
  for (const char* suffix : {"", "tga", "png"}) {
    const DecodedPicture read = readPictureBytes(cut, QString::fromLatin1(suffix));
    EXPECT_FALSE(read.ok()) << suffix;
    EXPECT_FALSE(read.error.isEmpty()) << suffix;
  }
}

// Found by fuzzing: an MNG file of 108 bytes that Qt's MNG plug-in (libmng)
// took tens of seconds over. Only the formats the program reads go to Qt.
TEST_F(PictureFiles, OnlyTheProgramsFormatsAreHandedToQt) {
  const QByteArray mng = QByteArray::fromHex(
      "8a4d4e470d0a1a0a0000000d4948445200000006"
      "0100000410020000007260055700000009704859"
      "7300000f6100800f6101a83fa7690000001e4944"
      "4154089963646060606868d0d060606060c045b2"
      "c018f800f51401009e0f038e280b7f1a00000000"
      "49454e44ae426082");
  for (const char* suffix : {"", "mng", "png"}) {
    const DecodedPicture read = readPictureBytes(mng, QString::fromLatin1(suffix));
    EXPECT_FALSE(read.ok()) << suffix;
    // Formats outside the program's own all give this exact error text.
    EXPECT_EQ(read.error, "Unsupported image format") << suffix;
  }
}

}  // namespace
}  // namespace wz
