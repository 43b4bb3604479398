/*
 * Checks readPcx on files assembled by the test helpers from a PcxLayout: header, optionally
 * run-length encoded lines, and for 8-bit pictures a palette appended after the data. Palette
 * layouts from one bit to eight, in one plane or four, must give every pixel its palette colour;
 * three byte planes give true colour, even when a run spans two lines. Damaged or oversized
 * headers and cut data must fail with a non-empty reason rather than a picture.
 */
#include "pcx_reader.h"

#include <gtest/gtest.h>

#include "picture_bytes.h"

namespace wz {
namespace {

using test::PcxLayout;

// Sixteen distinct colours written into the header palette.
const QList<QRgb> Sixteen = {
    qRgb(0, 0, 0),       qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(0, 0, 255),
    qRgb(9, 9, 9),       qRgb(20, 30, 40),    qRgb(50, 60, 70),    qRgb(80, 90, 100),
    qRgb(110, 120, 130), qRgb(140, 150, 160), qRgb(170, 180, 190), qRgb(200, 210, 220),
    qRgb(230, 240, 250), qRgb(1, 2, 3),       qRgb(4, 5, 6),       qRgb(255, 255, 255)};

// The lines of a palette picture as the format packs them: pixel values
// of `bits` bits, most significant first, spread over `planes` planes.
std::vector<uint8_t> packed(const std::vector<std::vector<int>>& rows, int bits, int planes,
                            int lineBytes) {
  std::vector<uint8_t> out;
  for (const auto& row : rows)
    for (int p = 0; p < planes; ++p) {
      std::vector<uint8_t> line(size_t(lineBytes), 0);
      for (size_t x = 0; x < row.size(); ++x) {
        // Plane p holds bits p·bits up to (p+1)·bits of each value, so four one-bit planes make a
        // 4-bit value.
        const int v = (row[x] >> (p * bits)) & ((1 << bits) - 1);
        const int perByte = 8 / bits;
        // Pixels fill a byte from its top bits: with 2 bits, x = 5 goes into byte 1, shifted left
        // by 8 − 2·2 = 4.
        line[x / perByte] |= uint8_t(v << (8 - bits * (int(x) % perByte + 1)));
      }
      out.insert(out.end(), line.begin(), line.end());
    }
  return out;
}

struct IndexedCase {
  const char* name;
  int bits, planes, encoding, lineBytes;
};

class PcxIndexed : public ::testing::TestWithParam<IndexedCase> {};

TEST_P(PcxIndexed, EveryPixelTakesItsPaletteColour) {
  const IndexedCase c = GetParam();
  // 2 values for mono, 4 for cga, 16 for the planar and nibble cases, 256 for vga.
  const int colours = 1 << (c.bits * c.planes);
  std::vector<std::vector<int>> rows;
  for (int y = 0; y < 3; ++y) {
    std::vector<int> row;
    // A width of 13 is no multiple of 8, 4 or 2, so the last byte of each sub-byte line is only
    // partly used.
    for (int x = 0; x < 13; ++x) row.push_back((x * 7 + y * 3) % colours);
    rows.push_back(row);
  }
  PcxLayout l;
  l.bitsPerPixel = c.bits, l.planes = c.planes, l.encoding = c.encoding;
  l.width = 13, l.height = 3, l.bytesPerLine = c.lineBytes, l.headerPalette = Sixteen;
  const auto raw = packed(rows, c.bits, c.planes, l.lineBytes());
  QByteArray file =
      test::pcxHeader(l) +
      (c.encoding ? test::pcxRle(raw)
                  : QByteArray(reinterpret_cast<const char*>(raw.data()), int(raw.size())));
  QList<QRgb> palette = Sixteen;
  // Only 8-bit pictures take a 256-entry palette after the data; its first sixteen match the
  // header.
  if (c.bits == 8) {
    for (int i = 16; i < 256; ++i) palette.push_back(qRgb(i, 255 - i, i / 2));
    file += test::pcxEndPalette(palette);
  }
  // A one-plane, one-bit picture is expected in black and white whatever the header palette says.
  if (c.bits == 1 && c.planes == 1) palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};

  const DecodedPicture read = readPcx(file);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  ASSERT_EQ(read.image.size(), QSize(13, 3));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 13; ++x)
      EXPECT_EQ(read.image.pixel(x, y), palette[rows[y][x]] | 0xFF000000) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PcxIndexed,
    ::testing::Values(IndexedCase{"mono", 1, 1, 1, 0}, IndexedCase{"cga", 2, 1, 1, 0},
                      IndexedCase{"ega planes", 1, 4, 1, 4}, IndexedCase{"nibbles", 4, 1, 1, 0},
                      IndexedCase{"vga", 8, 1, 1, 14}, IndexedCase{"vga plain", 8, 1, 0, 0}),
    [](const auto& p) {
      // gtest test names allow only letters, digits and underscores.
      std::string name = p.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(PcxReader, TrueColourPlanesAndRunsAcrossLines) {
  PcxLayout l;
  // Three planes of 6 bytes for 5 pixels, one padding byte each.
  l.planes = 3, l.width = 5, l.height = 2, l.bytesPerLine = 6;
  std::vector<uint8_t> raw;
  // Line 0 all one colour; line 1's red plane continues the run of line 0's
  // blue plane, as some writers do.
  for (uint8_t v : {10, 20, 200}) raw.insert(raw.end(), 6, v);
  for (uint8_t v : {200, 1, 2}) raw.insert(raw.end(), 6, v);
  const DecodedPicture read = readPcx(test::pcxHeader(l) + test::pcxRle(raw));
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  // Pixel 4 is the last real one; the padding byte adds none.
  EXPECT_EQ(read.image.pixel(4, 0), qRgb(10, 20, 200));
  EXPECT_EQ(read.image.pixel(0, 1), qRgb(200, 1, 2));
}

TEST(PcxReader, VgaWithoutEndPaletteIsGrey) {
  PcxLayout l;
  l.width = 2;
  const DecodedPicture read = readPcx(test::pcxHeader(l) + test::pcxRle({7, 99}));
  ASSERT_TRUE(read.ok());
  // With no palette after the data each index is read as a grey level, so 99 gives (99, 99, 99).
  EXPECT_EQ(read.image.pixel(1, 0), qRgb(99, 99, 99));
}

struct DamagedCase {
  const char* name;
  QByteArray file;
};

QByteArray patched(QByteArray b, int at, int value) {
  b[at] = char(value);
  return b;
}

std::vector<DamagedCase> damagedFiles() {
  PcxLayout l;
  l.width = 40, l.height = 10;
  const QByteArray header = test::pcxHeader(l);
  // 40 by 10 at one byte a pixel makes 400 bytes of data.
  const QByteArray body = test::pcxRle(std::vector<uint8_t>(400, 5));
  QByteArray hugeRun = header;
  hugeRun.append(char(0xFF)).append(char(1));                              // 63 of 400 ...
  for (int i = 0; i < 7; ++i) hugeRun.append(char(0xFF)).append(char(1));  // ... 504 > 400
  PcxLayout huge = l;
  huge.width = 65535, huge.height = 65535;
  // Each patch changes one header byte: offset 0 the maker, 2 the encoding, 3 bits per pixel, 4 a
  // corner moved past the other, 65 the plane count, 66 the line length, 39 against a width of 40.
  // Dropping one byte leaves a run count without its value; dropping two cuts the data.
  return {{"empty", QByteArray()},
          {"short header", header.left(100)},
          {"wrong maker", patched(header + body, 0, 0x0B)},
          {"unknown encoding", patched(header + body, 2, 2)},
          {"reversed corners", patched(header + body, 4, 50)},
          {"three bits a pixel", patched(header + body, 3, 3)},
          {"two planes of bytes", patched(header + body, 65, 2)},
          {"lines shorter than width", patched(header + body, 66, 39)},
          {"run past the end", hugeRun},
          {"cut in the data", header + body.left(body.size() - 2)},
          {"cut inside a run", header + body.left(body.size() - 1)},
          {"too large", test::pcxHeader(huge) + body}};
}

TEST(PcxReader, DamagedFilesGiveAReasonNotAPicture) {
  for (const DamagedCase& c : damagedFiles()) {
    const DecodedPicture read = readPcx(c.file);
    EXPECT_FALSE(read.ok()) << c.name;
    EXPECT_FALSE(read.error.isEmpty()) << c.name;
  }
}

}  // namespace
}  // namespace wz
