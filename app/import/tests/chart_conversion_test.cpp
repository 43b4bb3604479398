/*
 * Checks the chart conversion: how a picture's size fits a stitch grid, how a colour picks its
 * nearest thread, and whole conversions in which pb0 holds the picture, takeSourcePicture links it
 * to pb1, and convertPicture returns a chart or nothing. A chart's cells count from 1 into
 * `added`, and `added` holds indices into the candidate list.
 */
#include "chart_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "image_buffer.h"

namespace wz {
namespace {

// A picture size and a stitch grid of sx by sy with a margin, whether the aspect ratio is kept,
// and the expected size.
struct SizeCase {
  QSize picture;
  int sx, sy, margin;
  bool keep;
  QSize expected;
};

// 400×300 into 140×140: the width governs, giving 300·140/400 = 105. Without keeping the ratio the
// margin comes off both ends, 999 − 2·10 = 979, while with it a margin of 10 still leaves 140×105.
// 4000×1 gives 1·100/4000 = 0.025, held at 1.
TEST(ChartConversion, SizeRules) {
  const SizeCase cases[] = {
      {{400, 300}, 140, 140, 0, true, {140, 105}},
      {{400, 300}, 140, 140, 10, true, {140, 105}},
      {{300, 300}, 200, 100, 0, true, {100, 100}},
      {{200, 100}, 140, 70, 0, true, {140, 70}},  // equal ratios: the height governs
      {{400, 300}, 140, 140, 0, false, {140, 140}},
      {{999, 999}, 999, 999, 10, false, {979, 979}},
      {{5, 3}, 3, 10, 0, true, {3, 2}},          // 1.8 rounds to 2
      {{10, 5}, 5, 10, 0, true, {5, 2}},         // 2.5 rounds to the even 2
      {{4000, 1}, 100, 100, 0, true, {100, 1}},  // never a side of 0
      {{1, 4000}, 100, 100, 0, true, {1, 100}},
  };
  for (const SizeCase& c : cases)
    EXPECT_EQ(chartPictureSize(c.picture, c.sx, c.sy, c.margin, c.keep), c.expected)
        << c.picture.width() << "x" << c.picture.height() << " " << c.sx << "x" << c.sy;
}

// Each candidate is named by its position as text ("0", "1", …), because the name is taken before
// the push.
std::vector<ThreadCandidate> threads(std::initializer_list<int32_t> colours) {
  std::vector<ThreadCandidate> list;
  for (int32_t c : colours) list.push_back({c, QString::number(list.size()), QString()});
  return list;
}

TEST(ChartConversion, NearestByChannelSumsThenBrightestThenFirst) {
  // From grey 100: 0x656565 is 3 away, 0x64646A 6, 0x5F6464 and 0x646469 5
  // (the second brighter), 0x696464 5 as bright as 0x646469 but later.
  const auto list = threads({0x64646A, 0x5F6464, 0x646469, 0x656565});
  // One colour asked gives one candidate index, here the 0x656565 at position 3.
  EXPECT_EQ(matchThreads({0x646464}, list), std::vector<int>{3});
  const auto tied = threads({0x5F6464, 0x646469, 0x696464});
  EXPECT_EQ(matchThreads({0x646464}, tied), std::vector<int>{1});
  // An empty candidate list gives an empty result even with a colour asked.
  EXPECT_TRUE(matchThreads({0x646464}, {}).empty());
}

// A picture of exact thread colours converted at one pixel a stitch gives
// those threads cell for cell, each thread added once.
TEST(ChartConversion, ExactThreadColoursAtOneToOne) {
  const std::vector<int32_t> colours = {0x2B2BD5, 0x3CAF2E, 0x9E6A12, 0x6B6BE8,
                                        0xE0E0E0, 0x202020, 0x00C0FF};
  // The unrelated 0x123456 sits at position 0, so correct cells must skip it in the index
  // arithmetic.
  std::vector<ThreadCandidate> candidates = threads({0x123456});
  for (int32_t c : colours) candidates.push_back({c, "n", "x"});
  QImage picture(20, 10, QImage::Format_RGB32);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) picture.setPixel(x, y, qRgbOf(colours[(x * 3 + y) % 7]));
  ImageBuffer pb0, pb1;
  pb0.setPicture(picture);
  ASSERT_TRUE(takeSourcePicture(pb0, pb1));
  ConversionOptions o;
  // Thirty colours allowed against seven present, so no reduction takes place.
  o.stitchesX = 20, o.stitchesY = 10, o.colours = 30;
  const auto chart = convertPicture(pb0, pb1, o, candidates);
  ASSERT_TRUE(chart);
  ASSERT_EQ(chart->width, 20);
  ASSERT_EQ(chart->height, 10);
  EXPECT_EQ(chart->added.size(), 7u);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(candidates[chart->added[chart->cell(x, y) - 1]].colour, colours[(x * 3 + y) % 7]);
}

// A picture of many colours is reduced straight to thread colours, so the
// diffusion balances the colours the chart shows and the match after it
// finds each reduced colour exactly.
TEST(ChartConversion, ReductionChoosesAmongTheThreads) {
  QImage picture(60, 40, QImage::Format_RGB32);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) picture.setPixel(x, y, qRgb(40 + x * 3, 30 + y * 4, 200 - x * 2));
  const auto candidates = threads(
      {0x203040, 0x4080C0, 0x90A0B0, 0x30C060, 0xC06030, 0x7070E0, 0xB0D0A0, 0x605040, 0xE0C090});
  ImageBuffer pb0, pb1;
  pb0.setPicture(picture);
  ASSERT_TRUE(takeSourcePicture(pb0, pb1));
  ConversionOptions o;
  o.stitchesX = 60, o.stitchesY = 40, o.colours = 6;
  ASSERT_TRUE(convertPicture(pb0, pb1, o, candidates));
  // Only the first o.colours palette entries are checked, each against the candidates.
  std::array<int32_t, 257> palette{};
  ASSERT_TRUE(pb0.ReadPalette(palette));
  for (int p = 0; p < o.colours; ++p)
    EXPECT_TRUE(std::any_of(candidates.begin(), candidates.end(),
                            [&](const ThreadCandidate& t) { return t.colour == palette[p]; }))
        << std::hex << palette[p];
}

TEST(ChartConversion, ColoursNearTheSameThreadShareOneEntry) {
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(200, 10, 10));
  picture.setPixel(1, 0, qRgb(190, 20, 10));
  ImageBuffer pb0, pb1;
  pb0.setPicture(picture);
  takeSourcePicture(pb0, pb1);
  ConversionOptions o;
  o.stitchesX = 2, o.stitchesY = 1, o.colours = 5;
  const auto chart = convertPicture(pb0, pb1, o, threads({0xFFFFFF, 0x0F0FC3}));
  ASSERT_TRUE(chart);
  // Both reds go to candidate 1 and share one entry of `added`, which both cells name as 1.
  EXPECT_EQ(chart->added, std::vector<int>{1});
  EXPECT_EQ(chart->cells, (std::vector<int>{1, 1}));
}

TEST(ChartConversion, CurrentPaletteNamesItsEntries) {
  QImage picture(3, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(0, 0, 0));
  picture.setPixel(1, 0, qRgb(255, 255, 255));
  picture.setPixel(2, 0, qRgb(255, 0, 0));
  ImageBuffer pb0, pb1;
  pb0.setPicture(picture);
  takeSourcePicture(pb0, pb1);
  ConversionOptions o;
  o.stitchesX = 3, o.stitchesY = 1, o.currentPalette = true;
  const auto chart = convertPicture(pb0, pb1, o, threads({0xFFFFFF, 0x0000FF, 0x000000}));
  ASSERT_TRUE(chart);
  // With the current palette nothing is added. The cells number the candidate list itself from 1:
  // black is 3, white 1, and the red pixel gets 2.
  EXPECT_TRUE(chart->added.empty());
  EXPECT_EQ(chart->cells, (std::vector<int>{3, 1, 2}));
}

TEST(ChartConversion, NoCandidatesOrNoPictureConvertsNothing) {
  ImageBuffer pb0, pb1;
  ConversionOptions o;
  // One candidate but no picture fails too.
  EXPECT_FALSE(convertPicture(pb0, pb1, o, threads({0})));
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  pb0.setPicture(picture);
  takeSourcePicture(pb0, pb1);
  const QImage before = pb1.Picture();
  EXPECT_FALSE(convertPicture(pb0, pb1, o, {}));
  // A failed conversion leaves pb1's picture as it was.
  EXPECT_EQ(pb1.Picture(), before);
}

}  // namespace
}  // namespace wz
