// Stamps laid out for one picture's row length, for renderers that put
// hundreds of thousands of them on one picture.
#pragma once

#include <QRgb>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/surface.h"

namespace wz::engine {

struct PlacedRun {
  std::ptrdiff_t offset;  // from the stamp's origin, in pixels of the picture
  int x, y, length;
  QRgb colour;
};

struct PlacedStamp {
  std::vector<PlacedRun> runs;
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive bounds of the runs
  bool empty() const { return runs.empty(); }
};

// `stamp` on a picture whose rows lie `stride` pixels apart.
inline PlacedStamp place(const platform::Stamp& stamp, std::ptrdiff_t stride) {
  PlacedStamp placed;
  for (const platform::StampRun& r : stamp.runs)
    placed.runs.push_back({r.y * stride + r.x, r.x, r.y, r.length, r.colour});
  if (!placed.runs.empty()) {
    placed.left = stamp.bounds.left(), placed.top = stamp.bounds.top();
    placed.right = stamp.bounds.right(), placed.bottom = stamp.bounds.bottom();
  }
  return placed;
}

// Draws `s` with its origin at pixel (x, y) of the w x h picture `pixels`
// whose rows lie `stride` pixels apart, clipped to the picture. Stamps that
// lie wholly inside, nearly all of a view's, cost a few stores a run.
inline void stampAt(QRgb* pixels, std::ptrdiff_t stride, int w, int h, const PlacedStamp& s, int x,
                    int y) {
  if (x + s.left >= 0 && y + s.top >= 0 && x + s.right < w && y + s.bottom < h) {
    QRgb* at = pixels + y * stride + x;
    for (const PlacedRun& r : s.runs) std::fill_n(at + r.offset, r.length, r.colour);
    return;
  }
  for (const PlacedRun& r : s.runs) {
    const int row = y + r.y;
    if (row < 0 || row >= h) continue;
    const int from = std::max(0, x + r.x), to = std::min(w, x + r.x + r.length);
    if (from < to) std::fill(pixels + row * stride + from, pixels + row * stride + to, r.colour);
  }
}

}  // namespace wz::engine
