// Our own decoding of 16-bit PNG photos against Qt's reading: every filter
// a row may use, pictures of every width a pixel's bytes may fall in, the
// pixels' data cut into many chunks; and the files it leaves to libpng.
#include "png16_decoder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <QBuffer>

#include "png16_test_files.h"

namespace wz {
namespace {

QImage decoded(const QByteArray& bytes, qint64* stoppedAt = nullptr) {
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  const QImage image = decodePlainPng16(&buffer);
  if (stoppedAt) *stoppedAt = buffer.pos();
  return image;
}

TEST(Png16Decoder, EveryFilterGivesWhatQtGives) {
  struct Filter {
    const char* name;
    int mask;
  };
  const Filter filters[] = {{"none", PNG_FILTER_NONE},   {"sub", PNG_FILTER_SUB},
                            {"up", PNG_FILTER_UP},       {"average", PNG_FILTER_AVG},
                            {"paeth", PNG_FILTER_PAETH}, {"any", PNG_ALL_FILTERS}};
  for (const int colourType : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_GRAY})
    for (const Filter& filter : filters)
      for (const QSize size :
           {QSize(1, 5), QSize(2, 3), QSize(3, 64), QSize(131, 7), QSize(256, 256)}) {
        SCOPED_TRACE(testing::Message() << colourType << " " << filter.name << " " << size.width()
                                        << " x " << size.height());
        Png16 kind{"", colourType, false, NoChunk, false, filter.mask, 97};
        const QByteArray bytes = png16(kind, size.width(), size.height());
        const QImage image = decoded(bytes);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(firstDifference(pixelsOf(image), asQtReadsIt(bytes)), "none");
      }
}

// What the decoder does not expect, sound or damaged, it declines and
// leaves the bytes where they began, for libpng or Qt to read.
TEST(Png16Decoder, DeclinesWhatItDoesNotExpect) {
  const QByteArray plain = png16({"rgb", PNG_COLOR_TYPE_RGB, false, Gamma, false}, 40, 30);
  ASSERT_FALSE(decoded(plain).isNull());
  std::vector<std::pair<const char*, QByteArray>> declined = {
      {"interlaced", png16({"", PNG_COLOR_TYPE_RGB, true, NoChunk, false}, 40, 30)},
      {"transparent colour", png16({"", PNG_COLOR_TYPE_GRAY, false, NoChunk, true}, 40, 30)},
      {"alpha", png16({"", PNG_COLOR_TYPE_RGBA, false, NoChunk, false}, 40, 30)},
      {"cut short", plain.left(plain.size() - 20)},
      {"no end chunk", plain.left(plain.size() - 12)}};
  // A byte changed in the signature, the header, the pixels' data and the
  // checksums: each makes a file libpng and Qt must judge.
  for (const qsizetype at : {qsizetype(3), qsizetype(20), qsizetype(29), plain.size() / 2,
                             plain.size() - 16, plain.size() - 2}) {
    QByteArray changed = plain;
    changed[at] = char(changed[at] ^ 0x21);
    declined.push_back({"changed", changed});
  }
  for (const auto& [why, bytes] : declined) {
    SCOPED_TRACE(why);
    qint64 stoppedAt = -1;
    EXPECT_TRUE(decoded(bytes, &stoppedAt).isNull());
    EXPECT_EQ(stoppedAt, 0);
  }
}

}  // namespace
}  // namespace wz
