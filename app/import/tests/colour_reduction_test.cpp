#include "colour_reduction.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

#include "colour_spaces.h"

namespace wz {
namespace {

// A picture of `count` distinct colours spread over the cube, in stripes.
QImage stripes(int count, int width = 64, int height = 16) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int k = (x + y * width) % count;
      image.setPixel(x, y, qRgb((k * 97) % 256, (k * 53 + 11) % 256, (k * 29 + 200) % 256));
    }
  return image;
}

QImage gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(x * 255 / (width - 1), y * 255 / (height - 1), 128));
  return image;
}

QSet<QRgb> coloursOf(const QImage& image) {
  QSet<QRgb> colours;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) colours.insert(rgb.pixel(x, y) & 0xFFFFFF);
  return colours;
}

struct ExactCase {
  int distinct, asked;
  bool dither;
};

class ExactColours : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactColours, PictureWithNoMoreColoursThanAskedKeepsEveryPixel) {
  const QImage picture = stripes(GetParam().distinct);
  const QImage reduced = reduceColours(picture, GetParam().asked, GetParam().dither);
  ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
  EXPECT_EQ(reduced.convertToFormat(QImage::Format_RGB32), picture);
}

INSTANTIATE_TEST_SUITE_P(Counts, ExactColours,
                         ::testing::Values(ExactCase{1, 5, false}, ExactCase{5, 5, true},
                                           ExactCase{30, 60, true}, ExactCase{236, 236, true},
                                           ExactCase{255, 255, false}, ExactCase{256, 256, true}));

TEST(ColourReduction, ManyColoursBecomeAtMostTheNumberAsked) {
  const QImage picture = gradient(120, 90);
  for (int n : {2, 5, 30, 90, 236})
    for (bool dither : {false, true}) {
      const QImage reduced = reduceColours(picture, n, dither);
      EXPECT_LE(reduced.colorCount(), n);
      EXPECT_LE(coloursOf(reduced).size(), n) << n << " dither " << dither;
    }
}

// The palette follows the picture: every pixel ends near its own colour,
// nearer the more colours are allowed.
TEST(ColourReduction, ErrorShrinksAsColoursGrow) {
  const QImage picture = gradient(120, 90);
  double previous = 1e9;
  for (int n : {4, 16, 64}) {
    const QImage reduced = reduceColours(picture, n, false).convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        total += ciede2000(cielabFromRgb(picture.pixel(x, y) & 0xFFFFFF),
                           cielabFromRgb(reduced.pixel(x, y) & 0xFFFFFF));
    const double mean = total / (picture.width() * picture.height());
    EXPECT_LT(mean, previous);
    previous = mean;
  }
  EXPECT_LT(previous, 3.5);
}

// Diffusion keeps the local average: over blocks, the dithered picture of a
// ramp between the palette's colours is closer to the original than the
// plain one.
TEST(ColourReduction, DiffusionKeepsBlockAveragesCloser) {
  QImage picture(128, 128, QImage::Format_RGB32);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) picture.setPixel(x, y, qRgb(2 * x, 2 * x, 2 * x + y / 16));
  const QImage plain = reduceColours(picture, 4, false).convertToFormat(QImage::Format_RGB32);
  const QImage dithered = reduceColours(picture, 4, true).convertToFormat(QImage::Format_RGB32);
  auto blockError = [&](const QImage& reduced) {
    double error = 0;
    for (int by = 0; by < 128; by += 16)
      for (int bx = 0; bx < 128; bx += 16) {
        double d[3] = {0, 0, 0};
        for (int y = by; y < by + 16; ++y)
          for (int x = bx; x < bx + 16; ++x) {
            const QRgb a = picture.pixel(x, y), b = reduced.pixel(x, y);
            d[0] += qRed(a) - qRed(b), d[1] += qGreen(a) - qGreen(b), d[2] += qBlue(a) - qBlue(b);
          }
        error += std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2]);
      }
    return error;
  };
  EXPECT_LT(blockError(dithered), blockError(plain) / 2);
}

// Given colours to choose from, the palette holds only those, as many as
// asked for when there are enough, and the pixels use them.
TEST(ColourReduction, ChoosesAmongGivenColours) {
  QList<QRgb> choices;
  for (int i = 0; i < 200; ++i)
    choices.push_back(qRgb((i * 71) % 256, (i * 37) % 256, (i * 13) % 256));
  const QImage picture = gradient(96, 64);
  for (int n : {1, 8, 30})
    for (bool dither : {false, true}) {
      const QList<QRgb> palette = choosePalette(picture, n, choices);
      EXPECT_EQ(palette.size(), n);
      for (QRgb c : palette) EXPECT_TRUE(choices.contains(c | 0xFF000000) || choices.contains(c));
      for (QRgb c : coloursOf(reduceColours(picture, n, dither, choices)))
        EXPECT_TRUE(choices.contains(c | 0xFF000000)) << n;
    }
  // Fewer colours to choose from than asked for: each at most once.
  EXPECT_LE(choosePalette(picture, 30, choices.mid(0, 5)).size(), 5);
}

// Each pixel's colour, whatever form the picture is held in.
std::vector<QRgb> pixelColours(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::vector<QRgb> out;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) out.push_back(rgb.pixel(x, y) & 0xFFFFFF);
  return out;
}

// A photo of 16 bits a channel with values that round both ways, and an
// indexed picture as taking a picture leaves one, are read without an RGB
// copy of their own: the colours chosen and every pixel's colour are those
// of the picture converted to RGB first.
TEST(ColourReduction, AnyFormReducesAsItsRgbCopy) {
  QImage deep(97, 61, QImage::Format_RGBX64);
  for (int y = 0; y < deep.height(); ++y) {
    auto* line = reinterpret_cast<QRgba64*>(deep.scanLine(y));
    for (int x = 0; x < deep.width(); ++x)
      line[x] = QRgba64::fromRgba64(quint16(x * 677 + y * 31), quint16(y * 1069 + x * 7),
                                    quint16((x * y * 131) ^ 0x5A5A), 0xFFFF);
  }
  const QImage indexed = reduceColours(gradient(120, 90), 255, false);
  ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
  struct Case {
    int n;
    bool dither;
  };
  for (const QImage& picture : {deep, indexed})
    for (const Case c : {Case{236, true}, Case{255, false}, Case{30, true}, Case{12, false}}) {
      const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(pixelColours(reduceColours(picture, c.n, c.dither)),
                pixelColours(reduceColours(rgb, c.n, c.dither)))
          << picture.format() << " " << c.n << " " << c.dither;
      // An indexed picture's own colours come in its table's order.
      QList<QRgb> chosen = choosePalette(picture, c.n), chosenOfRgb = choosePalette(rgb, c.n);
      std::sort(chosen.begin(), chosen.end());
      std::sort(chosenOfRgb.begin(), chosenOfRgb.end());
      EXPECT_EQ(chosen, chosenOfRgb) << c.n;
    }
}

TEST(ColourReduction, NullPictureStaysNull) {
  EXPECT_TRUE(reduceColours(QImage(), 10, true).isNull());
}

struct DeltaCase {
  Lab x, y;
  double expected;
};

// Pairs from Sharma, Wu and Dalal's CIEDE2000 test data.
TEST(ColourSpaces, Ciede2000MatchesPublishedPairs) {
  const DeltaCase cases[] = {
      {{50, 2.6772f, -79.7751f}, {50, 0, -82.7485f}, 2.0425},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.5f, 0}, {73, 25, -18}, 27.1492},
      {{60.2574f, -34.0099f, 36.2677f}, {60.4626f, -34.1751f, 39.4387f}, 1.2644},
      {{22.7233f, 20.0904f, -46.694f}, {23.0331f, 14.973f, -42.5619f}, 2.0373},
  };
  for (const DeltaCase& c : cases) {
    EXPECT_NEAR(ciede2000(c.x, c.y), c.expected, 1e-3);
    EXPECT_NEAR(ciede2000(c.y, c.x), c.expected, 1e-3);
  }
}

TEST(ColourSpaces, OklabRoundTripsEveryFifthColour) {
  for (int r = 0; r < 256; r += 51)
    for (int g = 0; g < 256; g += 17)
      for (int b = 0; b < 256; b += 5) {
        const uint32_t rgb = uint32_t(r << 16 | g << 8 | b);
        EXPECT_EQ(rgbFromOklab(oklabFromRgb(rgb)), rgb);
      }
  const Lab white = oklabFromRgb(0xFFFFFFu);
  EXPECT_NEAR(white.L, 1.0, 1e-3);
  EXPECT_NEAR(cielabFromRgb(0xFFFFFFu).L, 100.0, 1e-3);
}

}  // namespace
}  // namespace wz
