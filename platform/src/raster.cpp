#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {

void lineDDA(int x1, int y1, int x2, int y2, const std::function<void(int, int)>& point) {
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  const int steps = dx > dy ? dx : dy;
  int err = dx - dy;
  int x = x1, y = y1;
  for (int i = 0; i < steps; ++i) {
    point(x, y);
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

void ellipseSpans(int left, int top, int right, int bottom,
                  const std::function<void(int, int, int)>& span) {
  if (right <= left || bottom <= top) return;
  // Work in doubled coordinates so that pixel centres and the box centre are
  // whole numbers: a pixel is inside when its centre is inside the ellipse.
  const long long a = right - left, b = bottom - top;  // doubled radii
  const long long cx = left + right, cy = top + bottom;
  for (int y = top; y < bottom; ++y) {
    const long long py = 2LL * y + 1 - cy;
    // Largest half-width w (doubled, odd steps) with (w/a)^2 + (py/b)^2 <= 1.
    const double room = 1.0 - double(py * py) / double(b * b);
    if (room < 0) continue;
    const double half = a * std::sqrt(room);  // doubled units
    // Pixel x is inside when |2x + 1 - cx| <= half.
    const int x0 = int(std::ceil((double(cx) - half - 1) / 2.0));
    const int x1 = int(std::floor((double(cx) + half - 1) / 2.0)) + 1;
    if (x1 > x0) span(y, x0, x1);
  }
}

void ellipseCells(int width, int height, bool outline, const std::function<void(int, int)>& cell) {
  if (width <= 0 || height <= 0) return;
  // Per row the covered cells [first, last); an empty row has first == last.
  std::vector<std::pair<int, int>> rows(std::size_t(height), {0, 0});
  ellipseSpans(0, 0, width, height, [&rows](int y, int x0, int x1) {
    rows[std::size_t(y)] = {x0, x1};
  });
  const auto widen = [&rows](int y, int x0, int x1) {
    auto& [first, last] = rows[std::size_t(y)];
    if (first == last) first = x0, last = x1;
    first = std::min(first, x0), last = std::max(last, x1);
  };
  widen((height - 1) / 2, 0, width);
  widen(height / 2, 0, width);
  widen(0, (width - 1) / 2, width / 2 + 1);
  widen(height - 1, (width - 1) / 2, width / 2 + 1);
  const auto covered = [&rows, height](int x, int y) {
    return y >= 0 && y < height && x >= rows[std::size_t(y)].first &&
           x < rows[std::size_t(y)].second;
  };
  for (int y = 0; y < height; ++y) {
    const auto [first, last] = rows[std::size_t(y)];
    for (int x = first; x < last; ++x) {
      const bool edge = x == first || x == last - 1 || !covered(x, y - 1) || !covered(x, y + 1);
      if (edge || !outline) cell(x, y);
    }
  }
}

bool floodFillSurface(QImage& image, int x, int y, Rgb region, Rgb fill) {
  if (!image.rect().contains(x, y)) return false;
  const QRgb from = toQRgb(region), to = toQRgb(fill);
  // The pixels are reached from one pointer: scanLine checks for sharing at
  // every call, which cost as much as the fill itself.
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  auto at = [bits, stride](int px, int py) -> QRgb& {
    return reinterpret_cast<QRgb*>(bits + py * stride)[px];
  };
  if ((at(x, y) | 0xFF000000) != from) return false;
  if (from == to) return true;
  // Scanline fill: each popped seed fills its whole run, then seeds the rows
  // above and below.
  std::vector<QPoint> seeds{{x, y}};
  while (!seeds.empty()) {
    const QPoint p = seeds.back();
    seeds.pop_back();
    if ((at(p.x(), p.y()) | 0xFF000000) != from) continue;
    int l = p.x(), r = p.x();
    while (l > 0 && (at(l - 1, p.y()) | 0xFF000000) == from) --l;
    while (r + 1 < image.width() && (at(r + 1, p.y()) | 0xFF000000) == from) ++r;
    for (int i = l; i <= r; ++i) at(i, p.y()) = to;
    for (int ny : {p.y() - 1, p.y() + 1}) {
      if (ny < 0 || ny >= image.height()) continue;
      for (int i = l; i <= r; ++i) {
        if ((at(i, ny) | 0xFF000000) == from && (i == l || (at(i - 1, ny) | 0xFF000000) != from))
          seeds.push_back({i, ny});
      }
    }
  }
  return true;
}

}  // namespace platform
