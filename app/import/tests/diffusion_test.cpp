// The diffused mapping against the plain loop that defines it: every pixel
// the same palette position, whatever the mapping keeps at hand to be quick.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "colour_reduction.h"
#include "colour_spaces.h"

namespace wz {
namespace {

// Serpentine Floyd–Steinberg as a plain loop: the error carried in arrays
// cleared for each row, each pixel's colour found by measuring the whole
// palette from the middle of the pixel's cell of 6 bits a channel.
std::vector<int> plainDiffusion(const QImage& picture, const QList<QRgb>& palette) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  std::vector<Lab> labs;
  for (QRgb c : palette) labs.push_back(oklabFromRgb(c & 0xFFFFFF));
  auto nearest = [&labs](uint32_t r, uint32_t g, uint32_t b) {
    auto middle = [](uint32_t v) { return float((v & 0xFC) + 2); };
    const Lab lab = oklabFromRgb(middle(r), middle(g), middle(b));
    int best = 0;
    for (int i = 1; i < int(labs.size()); ++i)
      if (squaredDistance(labs[i], lab) < squaredDistance(labs[best], lab)) best = i;
    return best;
  };
  const int w = rgb.width();
  std::vector<int> out(size_t(w) * rgb.height());
  std::vector<float> current(size_t(w + 2) * 3), next(size_t(w + 2) * 3);
  for (int y = 0; y < rgb.height(); ++y) {
    const bool leftward = y % 2 == 1;
    const int step = leftward ? -1 : 1;
    std::fill(next.begin(), next.end(), 0.0f);
    for (int i = 0; i < w; ++i) {
      const int x = leftward ? w - 1 - i : i;
      const QRgb c = rgb.pixel(x, y);
      const int channel[3] = {qRed(c), qGreen(c), qBlue(c)};
      float wanted[3];
      uint32_t rounded[3];
      for (int ch = 0; ch < 3; ++ch) {
        const float carried = current[size_t(x + 1) * 3 + ch];
        wanted[ch] = std::clamp(channel[ch] + std::clamp(carried, -48.0f, 48.0f), 0.0f, 255.0f);
        rounded[ch] = uint32_t(wanted[ch] + 0.5f);
      }
      const int k = nearest(rounded[0], rounded[1], rounded[2]);
      out[size_t(y) * w + x] = k;
      const QRgb got = palette[k];
      const int gotChannel[3] = {qRed(got), qGreen(got), qBlue(got)};
      for (int ch = 0; ch < 3; ++ch) {
        const float error = wanted[ch] - float(gotChannel[ch]);
        current[size_t(x + 1 + step) * 3 + ch] += error * 7 / 16;
        next[size_t(x + 1 - step) * 3 + ch] += error * 3 / 16;
        next[size_t(x + 1) * 3 + ch] += error * 5 / 16;
        next[size_t(x + 1 + step) * 3 + ch] += error * 1 / 16;
      }
    }
    std::swap(current, next);
  }
  return out;
}

std::vector<int> indices(const QImage& indexed) {
  std::vector<int> out;
  for (int y = 0; y < indexed.height(); ++y)
    for (int x = 0; x < indexed.width(); ++x) out.push_back(indexed.pixelIndex(x, y));
  return out;
}

// A smooth picture with noise, running into the cube's corners, where
// the palette cannot follow and the carried error is cut short.
QImage noisyPicture(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> noise(-40, 40);
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      auto channel = [&](int v) { return std::clamp(v + noise(random), 0, 255); };
      image.setPixel(x, y,
                     qRgb(channel(x * 300 / width - 20), channel(y * 300 / height - 20),
                          channel((x + y) * 4 % 300 - 20)));
    }
  return image;
}

TEST(Diffusion, EveryPixelAsThePlainLoopGivesIt) {
  struct Case {
    QImage picture;
    int colours;
  };
  const QImage photo = noisyPicture(157, 41, 3);
  const QImage greys = photo.convertToFormat(QImage::Format_Grayscale8);
  const Case cases[] = {{photo, 236},
                        {photo, 30},
                        {photo, 2},
                        {greys, 12},
                        {noisyPicture(1, 9, 5), 4},
                        {noisyPicture(2, 7, 6), 3},
                        {reduceColours(photo, 255, false), 90}};
  for (const Case& c : cases) {
    const QList<QRgb> palette = choosePalette(c.picture, c.colours);
    EXPECT_EQ(indices(mapToPalette(c.picture, palette, true)), plainDiffusion(c.picture, palette))
        << c.picture.width() << " x " << c.picture.height() << ", " << c.colours << " colours";
  }
  // A palette far from the picture's colours: the carried error is cut at
  // every pixel.
  const QList<QRgb> dark = {qRgb(0, 0, 0), qRgb(40, 10, 0), qRgb(0, 30, 60)};
  EXPECT_EQ(indices(mapToPalette(photo, dark, true)), plainDiffusion(photo, dark));
}

}  // namespace
}  // namespace wz
