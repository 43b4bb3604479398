// Frames put together into a picture, from bytes made by hand: the kinds a
// device may send, beyond those the test device offers.
#include "scan_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace wz {
namespace {

using platform::FrameFormat;
using platform::FrameParameters;

void feed(ScanPicture& p, FrameParameters f, const std::vector<uint8_t>& bytes) {
  ASSERT_TRUE(p.beginFrame(f));
  // Two pieces, split inside a line, as reads may split them.
  const size_t half = bytes.size() / 2 + 1;
  ASSERT_TRUE(p.appendData(bytes.data(), half));
  ASSERT_TRUE(p.appendData(bytes.data() + half, bytes.size() - half));
  p.endFrame();
}

std::vector<uint8_t> words(std::initializer_list<uint16_t> values) {
  std::vector<uint8_t> bytes(values.size() * 2);
  std::memcpy(bytes.data(), std::data(values), bytes.size());
  return bytes;
}

TEST(ScanPictureTest, OneBitGreyIsLineArtWithPaddedLines) {
  ScanPicture p;
  // 3 pixels a line in one byte: 1 0 1, then 0 1 0; a set bit is black.
  feed(p, {FrameFormat::Gray, true, 1, 3, 2, 1}, {0b10100000, 0b01011111});
  const QImage& img = p.picture();
  ASSERT_EQ(img.size(), QSize(3, 2));
  EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(1, 0), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(2, 1), qRgb(255, 255, 255));
  EXPECT_EQ(p.percentDone(), 100);
}

TEST(ScanPictureTest, SixteenBitColourKeepsTheHighByte) {
  ScanPicture p;
  feed(p, {FrameFormat::Rgb, true, 12, 2, 1, 16}, words({0xff00, 0x1234, 0x00ff, 1, 2, 0xabcd}));
  EXPECT_EQ(p.picture().pixel(0, 0), qRgb(0xff, 0x12, 0x00));
  EXPECT_EQ(p.picture().pixel(1, 0), qRgb(0, 0, 0xab));
}

TEST(ScanPictureTest, ThreePassesInAnyOrderFillTheirChannels) {
  ScanPicture p;
  feed(p, {FrameFormat::Blue, false, 2, 2, 1, 8}, {30, 31});
  feed(p, {FrameFormat::Red, false, 2, 2, 1, 8}, {10, 11});
  feed(p, {FrameFormat::Green, true, 2, 2, 1, 8}, {20, 21});
  EXPECT_EQ(p.picture().pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(p.picture().pixel(1, 0), qRgb(11, 21, 31));
}

TEST(ScanPictureTest, UnknownHeightEndsWithTheData) {
  ScanPicture p;
  // Three whole lines and a cut one, which is dropped.
  feed(p, {FrameFormat::Gray, true, 2, 2, -1, 8}, {1, 2, 3, 4, 5, 6, 7});
  ASSERT_EQ(p.picture().size(), QSize(2, 3));
  EXPECT_EQ(p.picture().pixel(1, 2), qRgb(6, 6, 6));
}

TEST(ScanPictureTest, RefusesFramesItCannotRead) {
  const FrameParameters bad[] = {
      {FrameFormat::Gray, true, 4, 4, 10, 4},             // depth 4
      {FrameFormat::Rgb, true, 8, 4, 10, 8},              // lines shorter than the pixels
      {FrameFormat::Gray, true, 0, 0, 10, 8},             // no pixels
      {FrameFormat::Gray, true, 50000, 50000, 50000, 8},  // beyond the allocation limit
  };
  for (const FrameParameters& f : bad) {
    ScanPicture p;
    EXPECT_FALSE(p.beginFrame(f)) << f.depth << ' ' << f.bytesPerLine;
  }
}

}  // namespace
}  // namespace wz
