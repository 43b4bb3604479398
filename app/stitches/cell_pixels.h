// Where design coordinates land on a screen surface that shows cell
// (left, top) at its top-left corner with `cellPixels` pixels to a cell.
#pragma once

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wz {

class CellPixels {
 public:
  CellPixels(int cellPixels, int16_t left, int16_t top)
      : m_cellPixels(cellPixels), m_left(left), m_top(top) {}

  // The pixel nearest the design point (x, y).
  QPoint at(double x, double y) const { return {toPixels(x - m_left), toPixels(y - m_top)}; }
  // A length in cells as whole pixels, never less than one, so that small
  // marks stay visible on a one-pixel-per-cell picture.
  int length(double cells) const { return std::max(1, toPixels(cells)); }

 private:
  // Held well inside int so that a far-off point cannot overflow the surface's
  // arithmetic; such a point is off the surface either way.
  int toPixels(double cells) const {
    const double pixels = std::clamp(cells * m_cellPixels, -1e8, 1e8);
    return static_cast<int>(std::lround(pixels));
  }

  int m_cellPixels;
  int16_t m_left, m_top;
};

}  // namespace wz
