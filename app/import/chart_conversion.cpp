#include "chart_conversion.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>

#include "image_buffer.h"

namespace wz {

namespace {

constexpr int MaxChartSide = 999;
constexpr int32_t White = 0xFFFFFF;

int channelSum(int32_t c) { return (c & 255) + ((c >> 8) & 255) + ((c >> 16) & 255); }

int channelDifference(int32_t x, int32_t y) {
  int d = 0;
  for (int shift = 0; shift < 24; shift += 8)
    d += std::abs(((x >> shift) & 255) - ((y >> shift) & 255));
  return d;
}

// Halves to the even neighbour, whatever the rounding mode left behind.
int roundHalfEven(double v) {
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  std::fesetround(previous);
  return int(r);
}

int bySums(int32_t colour, const std::vector<ThreadCandidate>& candidates) {
  int best = 0, bestDistance = 16777215, bestBrightness = 0;
  for (int j = 0; j < int(candidates.size()); ++j) {
    const int d = channelDifference(colour, candidates[j].colour);
    const int b = channelSum(candidates[j].colour);
    if (d < bestDistance || (d == bestDistance && b > bestBrightness))
      best = j, bestDistance = d, bestBrightness = b;
  }
  return best;
}

// The working picture as the conversion wants it: 24-bit, then at most 236
// colours, diffused. An indexed picture (as taking a picture leaves it) is
// reduced as it is: the reduction reads its pixels' colours as the 24-bit
// copy would hold them, and that copy of a photo costs a pass and tens of
// megabytes for nothing.
void prepareWorkingPicture(ImageBuffer& pb1) {
  const bool indexed = pb1.Picture().format() == QImage::Format_Indexed8;
  if (pb1.BitsPerPixel() <= 23 && !indexed) pb1.ConvertDepth(24);
  pb1.ReduceColours(236, true, true, true);
}

// pb0 becomes the chart's picture: resampled to `size`, reduced to the
// colours wanted, indexed, with near-black and near-white colours moved
// off the extremes.
void makeChartPicture(ImageBuffer& pb0, ImageBuffer& pb1, QSize size,
                      const ConversionOptions& options,
                      const std::vector<ThreadCandidate>& candidates) {
  pb0.FitMode = int(options.keepProportions ? FitMode::KeepProportions : FitMode::Stretch);
  pb0.CreateImage(8, size.width(), size.height(), White);
  pb0.ResampleMode = 3;
  pb0.CopyFrom(false, pb1, false);
  pb0.ConvertDepth(24);
  if (pb0.BitsPerPixel() == 16) pb0.ConvertFrom16();
  // The reduction picks its colours among the threads themselves, so the
  // diffusion balances the colours the chart will really show. This departs
  // on purpose from the plain order (reduce to N free colours, then take each
  // one's nearest thread): there a free colour that falls between threads
  // moves after the diffusion has spread its error, and the chart's error is
  // never balanced. Reducing straight to threads brings the chart to about
  // 0.66 of ImageMagick's colour error on held-out photos (import_bench);
  // the nearest-thread match after it then finds the threads' own colours,
  // which is why no finer match rule changes the chart.
  std::vector<int32_t> threads;
  for (const ThreadCandidate& c : candidates) threads.push_back(c.colour);
  pb0.setReductionChoices(threads);
  pb0.ReduceColours(options.colours, true, options.dither, true);
  pb0.setReductionChoices({});
  if (pb0.BitsPerPixel() != 8) pb0.ConvertDepth(8);
  pb0.ReplaceColourRange(0, 0x050505, 0, 0x000001);
  pb0.ReplaceColourRange(0xFAFAFA, 0xFFFFFF, 0, 0xFFFFFE);
}

// Catalogue sources: a palette entry for each thread met, in the order the
// picture's palette meets them; `entryOf` gets each candidate's entry.
std::vector<int> addedThreads(const std::vector<int>& best, int candidateCount,
                              std::vector<int>& entryOf) {
  std::vector<int> added;
  entryOf.assign(size_t(candidateCount), -1);
  for (int t : best)
    if (entryOf[t] < 0) {
      added.push_back(t);
      entryOf[t] = int(added.size());
    }
  return added;
}

}  // namespace

QSize chartPictureSize(QSize picture, int stitchesX, int stitchesY, int margin,
                       bool keepProportions) {
  const int limit = std::max(1, MaxChartSide - 2 * std::max(0, margin));
  const int sx = std::clamp(stitchesX, 1, limit), sy = std::clamp(stitchesY, 1, limit);
  if (!keepProportions || picture.isEmpty()) return {sx, sy};
  const double ws = picture.width(), hs = picture.height();
  if (float(ws) / float(sx) > float(hs) / float(sy))
    return {sx, std::clamp(roundHalfEven(sx * hs / ws), 1, limit)};
  return {std::clamp(roundHalfEven(sy * ws / hs), 1, limit), sy};
}

std::vector<int> matchThreads(const std::vector<int32_t>& palette,
                              const std::vector<ThreadCandidate>& candidates) {
  if (candidates.empty()) return {};
  std::vector<int> best;
  for (int32_t colour : palette) best.push_back(bySums(colour, candidates));
  return best;
}

bool takeSourcePicture(ImageBuffer& pb0, ImageBuffer& pb1) {
  if (pb0.BitsPerPixel() == 0) return false;
  if (pb0.BitsPerPixel() <= 23) pb0.ConvertDepth(24);
  pb0.ReduceColours(255, true, false, true);
  pb1.ReleaseImage(2);
  return pb1.CopyFrom(false, pb0, false, 0);
}

std::optional<ConvertedChart> convertPicture(ImageBuffer& pb0, ImageBuffer& pb1,
                                             const ConversionOptions& options,
                                             const std::vector<ThreadCandidate>& candidates) {
  if (candidates.empty() || pb1.BitsPerPixel() == 0) return std::nullopt;
  ConversionOptions o = options;
  o.colours = std::clamp(o.colours, 1, 255);
  if (o.currentPalette) o.colours = std::min(o.colours, int(candidates.size()));
  prepareWorkingPicture(pb1);
  const QSize size = chartPictureSize(QSize(pb1.ImageWidth(), pb1.ImageHeight()), o.stitchesX,
                                      o.stitchesY, o.margin, o.keepProportions);
  makeChartPicture(pb0, pb1, size, o, candidates);

  std::array<int32_t, 257> palette{};
  if (!pb0.ReadPalette(palette) || pb0.Picture().size() != size) return std::nullopt;
  const std::vector<int> best =
      matchThreads(std::vector<int32_t>(palette.begin(), palette.begin() + o.colours), candidates);
  ConvertedChart chart{size.width(), size.height(), std::max(0, o.margin), {}, {}};
  std::vector<int> entryOf;
  if (!o.currentPalette) chart.added = addedThreads(best, int(candidates.size()), entryOf);
  chart.cells.reserve(size_t(size.width()) * size.height());
  std::vector<int> row;
  for (int y = 0; y < size.height(); ++y) {
    pb0.ReadRow(row, y);
    for (int x = 0; x < size.width(); ++x) {
      const int v = std::clamp(row[x + 1], 0, o.colours - 1);
      chart.cells.push_back(o.currentPalette ? best[v] + 1 : entryOf[best[v]]);
    }
  }
  return chart;
}

}  // namespace wz
