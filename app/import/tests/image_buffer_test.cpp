/*
 * Exercises ImageBuffer through its public calls on small pictures built here: depth creation and
 * conversion, palette reduction, colour-range replacement, tone and geometry changes, copying
 * between buffers, the Change signal and the clipboard. The last test has ImageView turn a mouse
 * drag into a selection in picture pixels. Every check reads the result back through Picture(),
 * BitsPerPixel() or the palette and row readers, against numbers taken from quarters() or a row
 * set up in the test.
 */
#include "image_buffer.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "image_view.h"

namespace wz {
namespace {

// A 4 by 2 picture whose eight pixels all differ: red steps 40, 90, 140, 190 across, green is 60
// on the top row and 160 on the bottom, blue stays 90.
QImage quarters() {
  QImage image(4, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) image.setPixel(x, y, qRgb(40 + x * 50, 60 + y * 100, 90));
  return image;
}

// Buffers are objects of their own (signals), made in place.
#define HOLDING(name, picture) \
  ImageBuffer name;            \
  name.setPicture(picture)

// CreateImage takes depth, width, height and colour, so (8, 7, 3, white) gives an 8-bit 7 by 3
// picture whose last pixel is (6, 2); a zero width and a 12-bit depth are refused.
TEST(ImageBuffer, DepthsAsTheCallersReadThem) {
  ImageBuffer b;
  EXPECT_EQ(b.BitsPerPixel(), 0);
  ASSERT_TRUE(b.CreateImage(8, 7, 3, 0xFFFFFF));
  EXPECT_EQ(b.BitsPerPixel(), 8);
  EXPECT_EQ(b.Picture().pixel(6, 2), qRgb(255, 255, 255));
  ASSERT_TRUE(b.ConvertDepth(24));
  EXPECT_EQ(b.BitsPerPixel(), 24);
  b.setPicture(QImage(2, 2, QImage::Format_RGB16));
  EXPECT_EQ(b.BitsPerPixel(), 16);
  ASSERT_TRUE(b.ConvertFrom16());
  EXPECT_EQ(b.BitsPerPixel(), 24);
  EXPECT_FALSE(b.CreateImage(8, 0, 5, 0));
  EXPECT_FALSE(b.ConvertDepth(12));
}

TEST(ImageBuffer, ConversionStepsKeepExactColours) {
  ImageBuffer b;
  b.setPicture(quarters());
  ASSERT_TRUE(b.ReduceColours(255, true, false, true));
  ASSERT_TRUE(b.ReduceColours(236, true, true, true));
  ASSERT_TRUE(b.ConvertDepth(24));
  ASSERT_TRUE(b.ReduceColours(30, true, true, true));
  ASSERT_TRUE(b.ConvertDepth(8));
  EXPECT_EQ(b.Picture().convertToFormat(QImage::Format_RGB32), quarters());

  std::array<int32_t, 257> palette{};
  ASSERT_TRUE(b.ReadPalette(palette));
  std::vector<int> row;
  // ReadRow yields one entry more than the width, the palette positions of the pixels starting at
  // index 1; row 2 lies past the 2-row picture and fails.
  ASSERT_TRUE(b.ReadRow(row, 1));
  ASSERT_EQ(row.size(), 5u);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(qRgbOf(palette[row[x + 1]]), quarters().pixel(x, 1)) << x;
  // Positions no pixel uses repeat a colour the picture has.
  for (int p = 8; p < 30; ++p) EXPECT_EQ(palette[p], palette[7]);
  EXPECT_FALSE(b.ReadRow(row, 2));
}

TEST(ImageBuffer, ColourRangesOfTheConversion) {
  QImage picture(4, 1, QImage::Format_RGB32);
  const QRgb in[] = {qRgb(5, 5, 5), qRgb(6, 0, 0), qRgb(250, 251, 255), qRgb(249, 255, 255)};
  for (int x = 0; x < 4; ++x) picture.setPixel(x, 0, in[x]);
  HOLDING(b, picture);
  ASSERT_TRUE(b.ReduceColours(4, true, false, true));
  // Bounds hold per channel, red in the low byte: 328965 is 5·65536 + 5·256 + 5, the colour (5, 5,
  // 5), so only pixel 0 is in range and becomes 1, red 1; (6, 0, 0) is numerically smaller but its
  // red is past 5.
  ASSERT_TRUE(b.ReplaceColourRange(0, 328965, 0, 1));
  // 16448250 is (250, 250, 250) and 16777214 has 254 in its low byte, so (250, 251, 255) turns
  // (254, 255, 255) while (249, 255, 255) stays, its red being under 250.
  ASSERT_TRUE(b.ReplaceColourRange(16448250, 16777215, 0, 16777214));
  const QImage out = b.Picture().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(out.pixel(0, 0), qRgb(1, 0, 0));
  EXPECT_EQ(out.pixel(1, 0), qRgb(6, 0, 0));
  EXPECT_EQ(out.pixel(2, 0), qRgb(254, 255, 255));
  EXPECT_EQ(out.pixel(3, 0), qRgb(249, 255, 255));
}

double meanLevel(const QImage& image) {
  double total = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) total += qGray(image.pixel(x, y));
  return total / (image.width() * image.height());
}

// Starts from the opposite extremes so the first pixel sets both ends.
double spread(const QImage& image) {
  int low = 255, high = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      low = std::min(low, qGray(image.pixel(x, y)));
      high = std::max(high, qGray(image.pixel(x, y)));
    }
  return high - low;
}

TEST(ImageBuffer, AdjustmentsMoveTheWayTheirNamesSay) {
  const QImage start = quarters();
  HOLDING(b, start);
  ASSERT_TRUE(b.BrightnessContrast(0.5, 0.5));
  EXPECT_EQ(b.Picture(), start);
  QImage extremes(256, 1, QImage::Format_RGB32);
  for (int x = 0; x < 256; ++x) extremes.setPixel(x, 0, qRgb(x, 255 - x, x));
  HOLDING(refreshed, extremes);
  // A contrast just off the middle must still round every level of a full 0..255 ramp back to
  // itself.
  ASSERT_TRUE(refreshed.BrightnessContrast(0.5, 0.501));
  EXPECT_EQ(refreshed.Picture(), extremes);
  struct Step {
    const char* name;
    std::function<bool(ImageBuffer&)> apply;
    std::function<bool(const QImage&)> holds;
  };
  const Step steps[] = {
      {"brighter", [](auto& x) { return x.BrightnessContrast(0.55, 0.5); },
       [&](const QImage& i) { return meanLevel(i) > meanLevel(start) + 10; }},
      {"darker", [](auto& x) { return x.BrightnessContrast(0.45, 0.5); },
       [&](const QImage& i) { return meanLevel(i) < meanLevel(start) - 10; }},
      {"more contrast", [](auto& x) { return x.BrightnessContrast(0.5, 0.55); },
       [&](const QImage& i) { return spread(i) > spread(start); }},
      {"less contrast", [](auto& x) { return x.BrightnessContrast(0.5, 0.45); },
       [&](const QImage& i) { return spread(i) < spread(start); }},
      {"gamma up", [](auto& x) { return x.GammaAdjust(6.0); },
       [&](const QImage& i) { return meanLevel(i) > meanLevel(start); }},
      {"gamma down", [](auto& x) { return x.GammaAdjust(4.0); },
       [&](const QImage& i) { return meanLevel(i) < meanLevel(start); }},
      {"sharper", [](auto& x) { return x.Sharpen(1); },
       [&](const QImage& i) { return spread(i) > spread(start); }},
      {"softer", [](auto& x) { return x.Soften(1); },
       [&](const QImage& i) { return spread(i) < spread(start); }},
  };
  // Each step works on a fresh copy of start, so every check compares one adjustment with the
  // original and none stack.
  for (const Step& step : steps) {
    HOLDING(each, start);
    ASSERT_TRUE(step.apply(each)) << step.name;
    EXPECT_TRUE(step.holds(each.Picture())) << step.name;
  }
}

TEST(ImageBuffer, TurnsAndMirrors) {
  const QImage start = quarters();
  HOLDING(b, start);
  // The 4 by 2 picture turns into 2 by 4, and its top-left pixel lands in column 1 of the top row.
  ASSERT_TRUE(b.Rotate(90));
  ASSERT_EQ(b.Picture().size(), QSize(2, 4));
  EXPECT_EQ(b.Picture().pixel(1, 0), start.pixel(0, 0));  // clockwise
  ASSERT_TRUE(b.Rotate(90));
  EXPECT_EQ(b.Picture(), start.mirrored(true, true));
  HOLDING(m, start);
  ASSERT_TRUE(m.MirrorFlip(1, 0));
  EXPECT_EQ(m.Picture().pixel(0, 0), start.pixel(3, 0));
  // Flips accumulate: after the horizontal mirror a vertical one brings the last pixel of the
  // bottom row, (3, 1), to the origin.
  ASSERT_TRUE(m.MirrorFlip(0, 1));
  EXPECT_EQ(m.Picture().pixel(0, 0), start.pixel(3, 1));
  EXPECT_FALSE(m.Rotate(45));
}

TEST(ImageBuffer, SepiaToneFromGreyAndTint) {
  HOLDING(picture, quarters());
  ImageBuffer grey, tint;
  // Greyscale leaves 8 bits; the picture is raised back to 24 before copying so grey and tint
  // share a depth.
  ASSERT_TRUE(picture.Greyscale());
  EXPECT_EQ(picture.BitsPerPixel(), 8);
  ASSERT_TRUE(picture.ConvertDepth(24));
  ASSERT_TRUE(grey.CopyFrom(false, picture, false, 0));
  // The tint packs red 210, green 200 and blue 134 from the low byte up, hence the red above green
  // above blue ordering expected of the toned pixel.
  ASSERT_TRUE(
      tint.CreateImage(24, grey.ImageWidth(), grey.ImageHeight(), 210 | 200 << 8 | 134 << 16));
  ASSERT_TRUE(picture.Combine(grey, tint));
  const QRgb c = picture.Picture().pixel(2, 1);
  EXPECT_GT(qRed(c), qGreen(c));
  EXPECT_GT(qGreen(c), qBlue(c));
  EXPECT_NEAR(qGray(c), qGray(grey.Picture().pixel(2, 1)), 3);
}

TEST(ImageBuffer, CopyFromResamplesCopiesAndCrops) {
  HOLDING(source, quarters());
  ImageBuffer target, empty;
  ASSERT_TRUE(empty.CopyFrom(false, source, false, 0));
  EXPECT_EQ(empty.Picture(), quarters());

  // A target already holding an 8 by 4 8-bit picture keeps that size and takes the source
  // resampled into it at 24 bits.
  ASSERT_TRUE(target.CreateImage(8, 8, 4, 0xFFFFFF));
  target.ResampleMode = 3;
  ASSERT_TRUE(target.CopyFrom(false, source, false));
  EXPECT_EQ(target.Picture().size(), QSize(8, 4));
  EXPECT_EQ(target.BitsPerPixel(), 24);

  source.SelLeft = 1, source.SelTop = 1, source.SelWidth = 2, source.SelHeight = 1;
  // With the third argument true, a buffer copied onto itself is cropped to its selection, 2 by 1
  // at (1, 1), and the selection is cleared.
  ASSERT_TRUE(source.CopyFrom(false, source, true, 0));
  EXPECT_EQ(source.Picture(), quarters().copy(1, 1, 2, 1));
  EXPECT_TRUE(source.selection().isEmpty());
  EXPECT_FALSE(source.CopyFrom(false, source, true, 0));  // no selection left
}

TEST(ImageBuffer, EveryChangeIsAnnounced) {
  ImageBuffer b;
  QSignalSpy changes(&b, &ImageBuffer::Change);
  b.setPicture(quarters());
  // setPicture, Rotate(90) and Refresh announce once each and the refused turn not at all, giving
  // 3.
  b.Rotate(90);
  b.Rotate(45);  // refused: no change
  b.Refresh();
  EXPECT_EQ(changes.count(), 3);
}

TEST(ImageBuffer, PastesAndCopiesTheClipboard) {
  ImageBuffer b;
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(b.PasteClipboard());
  b.setPicture(quarters());
  ASSERT_TRUE(b.CopyClipboard());
  ImageBuffer other;
  ASSERT_TRUE(other.PasteClipboard());
  // Compared after conversion to 32 bits, since the clipboard may hand back another format.
  EXPECT_EQ(other.Picture().convertToFormat(QImage::Format_RGB32), quarters());
}

TEST(ImageView, RubberBandSelectsInPicturePixels) {
  ImageView view;
  view.resize(200, 100);
  QImage picture(400, 200, QImage::Format_RGB32);
  picture.fill(Qt::gray);
  view.buffer().setPicture(picture);
  view.MouseMode = ImageView::RubberBand;
  // The 400 by 200 picture is shown at half size, so view points double: the press at (10, 20)
  // starts the band at (20, 40).
  EXPECT_EQ(view.pictureRect(), QRect(0, 0, 200, 100));
  QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 20));
  QTest::mouseMove(&view, QPoint(60, 70));
  // A drag that ends outside the picture stops at its edge.
  QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(300, 90));
  // The release x of 300 lies past the shown width and is held at picture x 400, while y 90
  // doubles to 180, giving 380 by 140.
  EXPECT_EQ(view.buffer().selection(), QRect(20, 40, 380, 140));
}

}  // namespace
}  // namespace wz
