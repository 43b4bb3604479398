/*
 * Shows the platform's text editor at the design's size and turns each pixel whose colour bits are
 * all zero into a full stitch. getRich checks the returned picture's shape before
 * stitchBlackPixels writes anything.
 */
#include "text_editor.h"

#include <algorithm>

#include "grid_store.h"

namespace wz::engine {

namespace {

constexpr uint32_t RgbMask = 0xFFFFFF;

bool wellFormed(const platform::TextEditorImage& image) {
  return image.width >= 0 && image.height >= 0 &&
         image.pixels.size() == std::size_t(image.width) * std::size_t(image.height);
}

}  // namespace

void stitchBlackPixels(const platform::TextEditorImage& image, int16_t colour) {
  // Clipping to the smaller of picture and bounds keeps every setFull inside the design: a
  // 500-wide picture on a 300-column design stitches columns 0 to 299.
  const int w = std::min<int>(image.width, memory().boundsX);
  const int h = std::min<int>(image.height, memory().boundsY);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((image.at(x, y) & RgbMask) == 0) setFull(x, y, colour);
}

int16_t getRich(int16_t colour) {
  const auto image = platform::showTextEditor({memory().boundsX, memory().boundsY});
  if (!image || !wellFormed(*image)) return 0;
  stitchBlackPixels(*image, colour);
  return 1;
}

}  // namespace wz::engine
