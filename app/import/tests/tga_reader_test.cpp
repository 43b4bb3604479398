/*
 * Builds small TGA files in memory from one 5 x 3 test picture and checks that readTga gives back
 * every pixel, or refuses a damaged file with a reason. expectedAt defines the picture, and
 * pixelBytes lays it out in the file order a TgaLayout asks for. The test helpers add the header,
 * run-length packets and footer around those bytes. Each parameterised case varies type, depth,
 * alpha bits and corner, and the expected colour is reduced wherever the format loses precision.
 */
#include "tga_reader.h"

#include <gtest/gtest.h>

#include "picture_bytes.h"

namespace wz {
namespace {

using test::TgaLayout;

constexpr int W = 5, H = 3;

// The expected picture: runs of equal pixels and single ones, so encoded
// files hold both kinds of packet.
QRgb expectedAt(int x, int y, bool alpha) {
  // The first three columns share one colour, so every row starts with three equal pixels that
  // run-length packets can encode as a run.
  if (x < 3) return qRgba(200, 100, 50, alpha ? 128 : 255);
  return qRgba(x * 40, y * 80, 255 - x * 10, alpha ? 255 : 255);
}

// Lists the distinct colours of the alpha-free picture in row-major order: the run colour and six
// single ones, seven entries in all, which the colour-mapped cases use as their map.
QList<QRgb> mapColours() {
  QList<QRgb> map;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (!map.contains(expectedAt(x, y, false))) map.push_back(expectedAt(x, y, false));
  return map;
}

// The pixels in file order for the layout's corner.
QByteArray pixelBytes(const TgaLayout& l) {
  QByteArray out;
  const QList<QRgb> map = mapColours();
  for (int row = 0; row < H; ++row)
    for (int col = 0; col < W; ++col) {
      // File row 0 is the picture's bottom row unless the layout says top to bottom, and file
      // column 0 is its right edge when it says right to left.
      const int y = l.topToBottom ? row : H - 1 - row, x = l.rightToLeft ? W - 1 - col : col;
      const QRgb c = expectedAt(x, y, l.alphaBits > 0);
      switch (l.type & 7) {
        case 1:
          // A mapped pixel stores its map position offset by mapFirst (3 here), so the run colour,
          // entry 0, is written as byte 3.
          out.append(char(map.indexOf(c) + l.mapFirst));
          break;
        case 3:
          out.append(char(qGray(c)));
          break;
        default:
          out += test::tgaColour(c, l.pixelBits);
      }
    }
  return out;
}

struct TgaCase {
  const char* name;
  TgaLayout layout;
  bool footer;
};

TgaLayout layout(int type, int bits, int alpha = 0, bool top = false, bool right = false) {
  TgaLayout l;
  l.type = type, l.pixelBits = bits, l.alphaBits = alpha, l.width = W, l.height = H;
  l.topToBottom = top, l.rightToLeft = right;
  // Mapped cases always use 8-bit indices, whatever bits are passed.
  if ((type & 7) == 1) l.map = mapColours(), l.mapFirst = 3, l.pixelBits = 8;
  l.id = "made by hand";
  return l;
}

class TgaFiles : public ::testing::TestWithParam<TgaCase> {};

TEST_P(TgaFiles, EveryPixelReadsBack) {
  const TgaLayout& l = GetParam().layout;
  const QByteArray pixels = pixelBytes(l);
  QByteArray file =
      test::tgaHeader(l) + (l.type >= 8 ? test::tgaRle(pixels, (l.pixelBits + 7) / 8) : pixels);
  if (GetParam().footer) file += test::tgaFooter();
  const DecodedPicture read = readTga(file);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  ASSERT_EQ(read.image.size(), QSize(W, H));
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      QRgb want = expectedAt(x, y, l.alphaBits > 0);
      if ((l.type & 7) == 3) want = qRgb(qGray(want), qGray(want), qGray(want));
      // A 16-bit colour keeps five bits per channel, which the reader spreads back over eight: red
      // 200 keeps 25, and 25 << 3 | 25 >> 2 gives 206, the same as 200 >> 3 << 3 | 200 >> 5.
      if (l.pixelBits == 16 && (l.type & 7) == 2)
        want =
            qRgb(qRed(want) >> 3 << 3 | qRed(want) >> 5, qGreen(want) >> 3 << 3 | qGreen(want) >> 5,
                 qBlue(want) >> 3 << 3 | qBlue(want) >> 5);
      EXPECT_EQ(read.image.pixel(x, y), want) << GetParam().name << " " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TgaFiles,
                         ::testing::Values(TgaCase{"true24", layout(2, 24), false},
                                           TgaCase{"true24_footer", layout(2, 24), true},
                                           TgaCase{"true32_alpha_rle", layout(10, 32, 8), false},
                                           TgaCase{"true32_no_alpha_bits", layout(2, 32), false},
                                           TgaCase{"true16", layout(2, 16), false},
                                           TgaCase{"mapped", layout(1, 8), false},
                                           TgaCase{"mapped_rle_top", layout(9, 8, 0, true), false},
                                           TgaCase{"grey_right_to_left",
                                                   layout(3, 8, 0, false, true), false},
                                           TgaCase{"grey_rle", layout(11, 8), true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Found by the fuzzer: a file without a colour map whose map fields say
// 65535 entries of 32 bits.
TEST(TgaReader, MapFieldsWithoutAMapMeanNothing) {
  const TgaLayout l = layout(2, 24);
  QByteArray file = test::tgaHeader(l) + pixelBytes(l);
  // Bytes 5 and 6 hold the map length and byte 7 the entry size; 65535 entries of 4 bytes would
  // run far past this file if they were counted while the map type is 0.
  file[5] = file[6] = char(0xFF);
  file[7] = char(32);
  const DecodedPicture read = readTga(file);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  EXPECT_EQ(read.image.pixel(4, 2), expectedAt(4, 2, false));
}

TEST(TgaReader, DamagedFilesGiveAReasonNotAPicture) {
  const TgaLayout rle = layout(10, 24);
  const QByteArray good = test::tgaHeader(rle) + test::tgaRle(pixelBytes(rle), 3);
  const TgaLayout mapped = layout(1, 8);
  QByteArray badIndex = test::tgaHeader(mapped) + pixelBytes(mapped);
  // Index 200 minus mapFirst 3 is 197, beyond the seven map entries.
  badIndex[badIndex.size() - 1] = char(200);
  // Packet 0xFF is a run of 128 pixels, 384 bytes at 3 bytes each, against the 45 bytes the 5 x 3
  // picture needs.
  QByteArray pastEnd = test::tgaHeader(rle);
  pastEnd.append(char(0xFF)).append("abc");  // a run of 128 pixels, 15 wanted
  QByteArray wrongType = good, zeroWidth = good, interleaved = good, badDepth = good;
  // Type 4 stays outside 1..3 even with the run-length bit masked off.
  wrongType[2] = char(4);
  zeroWidth[12] = zeroWidth[13] = 0;
  interleaved[17] = char(0x40);
  // Byte 16 is the pixel depth, and 12 bits fits no type.
  badDepth[16] = char(12);
  TgaLayout huge = rle, big = rle;
  huge.width = huge.height = 65535;
  big.width = big.height = 8000;
  // The map case stops at 42 bytes: the 18 header bytes and the 12-letter ID take 30, and seven
  // map entries of any allowed size need at least 14 more.
  const std::pair<const char*, QByteArray> cases[] = {
      {"short header", good.left(10)},
      {"cut in the map", test::tgaHeader(mapped).left(30 + 12)},
      {"cut in the data", good.left(good.size() - 2)},
      {"plain data cut", test::tgaHeader(layout(2, 24)) + pixelBytes(layout(2, 24)).left(20)},
      {"run past the end", pastEnd},
      {"index outside the map", badIndex},
      {"unknown type", wrongType},
      {"zero width", zeroWidth},
      {"interleaved", interleaved},
      {"odd depth", badDepth},
      {"too large", test::tgaHeader(huge) + "\x80\1\2\3"},
      {"large for a tiny file", test::tgaHeader(big) + "\x80\1\2\3"}};
  for (const auto& [name, file] : cases) {
    const DecodedPicture read = readTga(file);
    EXPECT_FALSE(read.ok()) << name;
    EXPECT_FALSE(read.error.isEmpty()) << name;
  }
}

}  // namespace
}  // namespace wz
