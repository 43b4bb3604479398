#include "area_buffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wz::editor {

namespace {

// The square root of two as the turns have always used it, so a turned
// motif keeps the size it had.
constexpr double Root2 = 1.4142;

// Direction 1 splits along the falling diagonal, 2 along the rising one.
uint8_t otherDiagonal(uint8_t d) { return d == 1 ? 2 : d == 2 ? 1 : d; }

bool isSplit(const AreaCell& c) { return c.Direction != 0; }

// A split cell seen in a mirror across a vertical line: the diagonal changes
// and each half lands on the other side of it.
AreaCell mirroredAcross(AreaCell c) {
  if (!isSplit(c)) return c;
  std::swap(c.Color1, c.Color2);
  c.Direction = otherDiagonal(c.Direction);
  return c;
}

// A split cell seen in a mirror across a horizontal line: the diagonal
// changes, each half keeps its side.
AreaCell mirroredDown(AreaCell c) {
  c.Direction = otherDiagonal(c.Direction);
  return c;
}

// A split cell turned a quarter clockwise: the falling diagonal rises with
// its lower-left half now upper-left; the rising diagonal falls with its
// upper-left half now upper-right, the other colour's place.
AreaCell turnedQuarter(AreaCell c) {
  if (!isSplit(c)) return c;
  if (c.Direction == 2) std::swap(c.Color1, c.Color2);
  c.Direction = otherDiagonal(c.Direction);
  return c;
}

template <class Map>
void movePoints(AreaBlock& block, Map map) {
  for (Knot& k : block.BufferKnots) std::tie(k.X, k.Y) = map(k.X, k.Y);
  for (BackStitch& s : block.BufferBackStitches) {
    std::tie(s.x1, s.y1) = map(s.x1, s.y1);
    std::tie(s.x2, s.y2) = map(s.x2, s.y2);
  }
}

using Point = std::pair<float, float>;

}  // namespace

AreaBlock AreaBlock::empty(int w, int h) {
  AreaBlock b;
  b.w = std::max(0, w);
  b.h = std::max(0, h);
  b.cells.assign(std::size_t(b.w) * b.h, AreaCell{});
  return b;
}

bool AreaBlock::isValid() const {
  return w >= 0 && h >= 0 && w <= AreaBuffer::MaxSide && h <= AreaBuffer::MaxSide &&
         cells.size() == std::size_t(w) * h;
}

void AreaBuffer::replace(AreaBlock block) {
  if (block.isValid())
    m_block = std::move(block);
  else
    m_block = AreaBlock{};
  ++m_revision;
}

void AreaBuffer::clear() { replace(AreaBlock{}); }

void AreaBuffer::FlipBufferLeftRight() { replace(flippedLeftRight(std::move(m_block))); }
void AreaBuffer::FlipBufferTopBottom() { replace(flippedTopBottom(std::move(m_block))); }
void AreaBuffer::RotateBuffer90() { replace(rotated90(m_block)); }
void AreaBuffer::RotateBuffer45() { replace(rotated45(m_block)); }

AreaBlock flippedLeftRight(AreaBlock block) {
  for (int i = 0; i < block.h; ++i) {
    AreaCell* row = &block.at(i, 0);
    std::reverse(row, row + block.w);
    std::transform(row, row + block.w, row, mirroredAcross);
  }
  const float w = float(block.w);
  movePoints(block, [w](float x, float y) { return Point{w - x, y}; });
  return block;
}

AreaBlock flippedTopBottom(AreaBlock block) {
  for (int i = 0, k = block.h - 1; i < k; ++i, --k)
    std::swap_ranges(&block.at(i, 0), &block.at(i, 0) + block.w, &block.at(k, 0));
  std::transform(block.cells.begin(), block.cells.end(), block.cells.begin(), mirroredDown);
  const float h = float(block.h);
  movePoints(block, [h](float x, float y) { return Point{x, h - y}; });
  return block;
}

AreaBlock rotated90(const AreaBlock& block) {
  AreaBlock turned = AreaBlock::empty(block.h, block.w);
  const int h = block.h;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < block.w; ++c) turned.at(c, h - 1 - r) = turnedQuarter(block.at(r, c));
  turned.BufferKnots = block.BufferKnots;
  turned.BufferBackStitches = block.BufferBackStitches;
  movePoints(turned, [h](float x, float y) { return Point{float(h) - y, x}; });
  return turned;
}

int rotated45Side(int w, int h) {
  if (w <= 0 || h <= 0) return 0;
  const int W = w - 1, H = h - 1;
  const int n = int(std::nearbyint(2.0 * std::abs(W + H) / Root2)) + 1;
  return std::min(n, AreaBuffer::MaxSide);
}

AreaBlock rotated45(const AreaBlock& block) {
  const int n = rotated45Side(block.w, block.h);
  AreaBlock turned = AreaBlock::empty(n, n);
  // Cell indices measured from the middle: cell k's middle is k + 0.5, so
  // its offset from the block's middle w ÷ 2 is k − (w − 1) ÷ 2.
  const double c = (n - 1) / 2.0, midX = (block.w - 1) / 2.0, midY = (block.h - 1) / 2.0;
  for (int b = 0; b < n; ++b)
    for (int a = 0; a < n; ++a) {
      const double A = a - c, B = b - c;
      const double s = std::nearbyint((A + B) / Root2 + midX);
      const double t = std::nearbyint((B - A) / Root2 + midY);
      if (s >= 0 && s < block.w && t >= 0 && t < block.h)
        turned.at(b, a) = block.at(int(t), int(s));
    }
  turned.BufferKnots = block.BufferKnots;
  turned.BufferBackStitches = block.BufferBackStitches;
  const double half = n / 2.0, w2 = block.w / 2.0, h2 = block.h / 2.0;
  movePoints(turned, [=](float x, float y) {
    const double dx = x - w2, dy = y - h2;
    return Point{float(half + (dx - dy) / Root2), float(half + (dx + dy) / Root2)};
  });
  return turned;
}

}  // namespace wz::editor
