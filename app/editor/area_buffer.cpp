#include "area_buffer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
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

namespace {

// The eighth turn of a w × h block into an n × n one. A point turns about the
// block's middle (w ÷ 2, h ÷ 2) onto the new block's middle (n ÷ 2, n ÷ 2).
struct EighthTurn {
  int w, h, n;

  std::pair<double, double> point(double x, double y) const {
    const double dx = x - w / 2.0, dy = y - h / 2.0;
    return {n / 2.0 + (dx - dy) / Root2, n / 2.0 + (dx + dy) / Root2};
  }
  // The old cell nearest to the point the middle of new cell (a, b) turns
  // back to, or nothing outside the block.
  std::optional<std::pair<int, int>> source(int a, int b) const {
    const double A = a - (n - 1) / 2.0, B = b - (n - 1) / 2.0;
    const double s = std::nearbyint((A + B) / Root2 + (w - 1) / 2.0);
    const double t = std::nearbyint((B - A) / Root2 + (h - 1) / 2.0);
    if (s < 0 || s >= w || t < 0 || t >= h) return std::nullopt;
    return std::pair{int(s), int(t)};
  }
  // The new cell that holds the turned middle of old cell (s, t); it may lie
  // outside a block held to MaxSide.
  std::pair<int, int> target(int s, int t) const {
    const auto [x, y] = point(s + 0.5, t + 0.5);
    return {int(std::floor(x)), int(std::floor(y))};
  }
};

using CellAt = std::pair<int, int>;  // column, row

// Sampling the old block from each new cell leaves gaps where the turned
// cells fall between the new ones, and skips old cells. Every stitched old
// cell therefore also lands where its middle turns to, when that cell is
// still empty.
void placeTurnedCells(const AreaBlock& from, const EighthTurn& turn, AreaBlock& to) {
  for (int t = 0; t < from.h; ++t)
    for (int s = 0; s < from.w; ++s) {
      const auto [a, b] = turn.target(s, t);
      if (!from.at(t, s).isEmpty() && to.contains(b, a) && to.at(b, a).isEmpty())
        to.at(b, a) = from.at(t, s);
    }
}

// Diagonal neighbours lie 1.41 cells apart after the turn, so their new
// cells may be two apart: the cell between them joins them again.
void bridgeDiagonals(const AreaBlock& from, const EighthTurn& turn, AreaBlock& to) {
  for (int t = 0; t + 1 < from.h; ++t)
    for (int s = 0; s < from.w; ++s) {
      if (from.at(t, s).isEmpty()) continue;
      for (int ds : {-1, 1}) {
        if (!from.contains(t + 1, s + ds) || from.at(t + 1, s + ds).isEmpty()) continue;
        const auto [a1, b1] = turn.target(s, t);
        const auto [a2, b2] = turn.target(s + ds, t + 1);
        if (std::max(std::abs(a1 - a2), std::abs(b1 - b2)) < 2) continue;
        const int a = (a1 + a2) / 2, b = (b1 + b2) / 2;
        if (to.contains(b, a) && to.at(b, a).isEmpty()) to.at(b, a) = from.at(t, s);
      }
    }
}

using ThreadCounts = std::map<int, int>;

// Adds `by` to the count of each thread the cell holds (once for a cell
// whose halves share a thread).
void count(ThreadCounts& counts, const AreaCell& c, int by) {
  if (c.Color1) counts[c.Color1] += by;
  if (c.Color2 && c.Color2 != c.Color1) counts[c.Color2] += by;
}

// The new cell for old cell (s, t) when its thread shows nowhere else: an
// empty cell beside where its middle turned to, nearest that point first, or
// else, there or beside it, a cell whose threads all show elsewhere too.
std::optional<CellAt> placeForLostThread(const AreaBlock& to, const EighthTurn& turn, int s, int t,
                                         ThreadCounts& shown) {
  const auto [x, y] = turn.point(s + 0.5, t + 0.5);
  const CellAt home = turn.target(s, t);
  std::vector<CellAt> around;
  for (int db = -1; db <= 1; ++db)
    for (int da = -1; da <= 1; ++da)
      if (to.contains(home.second + db, home.first + da))
        around.push_back({home.first + da, home.second + db});
  const auto distance = [mx = x, my = y](const CellAt& p) {
    return std::hypot(p.first + 0.5 - mx, p.second + 0.5 - my);
  };
  std::stable_sort(around.begin(), around.end(),
                   [&](const CellAt& p, const CellAt& q) { return distance(p) < distance(q); });
  const auto cellAt = [&to](const CellAt& p) -> const AreaCell& {
    return to.at(p.second, p.first);
  };
  for (const CellAt& p : around)
    if (cellAt(p).isEmpty()) return p;
  for (const CellAt& p : around) {
    const AreaCell& c = cellAt(p);
    if ((!c.Color1 || shown[c.Color1] > 1) && (!c.Color2 || shown[c.Color2] > 1)) return p;
  }
  return std::nullopt;
}

// Two old cells may turn into the same new cell, so a thread may lose every
// cell it had: each such thread gets one of its cells back.
void keepEveryThread(const AreaBlock& from, const EighthTurn& turn, AreaBlock& to) {
  ThreadCounts shown;
  for (const AreaCell& c : to.cells) count(shown, c, 1);
  for (int t = 0; t < from.h; ++t)
    for (int s = 0; s < from.w; ++s) {
      const AreaCell& cell = from.at(t, s);
      if ((!cell.Color1 || shown[cell.Color1] > 0) && (!cell.Color2 || shown[cell.Color2] > 0))
        continue;
      const auto place = placeForLostThread(to, turn, s, t, shown);
      if (!place) continue;
      AreaCell& target = to.at(place->second, place->first);
      count(shown, target, -1);
      target = cell;
      count(shown, target, 1);
    }
}

}  // namespace

AreaBlock rotated45(const AreaBlock& block) {
  const EighthTurn turn{block.w, block.h, rotated45Side(block.w, block.h)};
  AreaBlock turned = AreaBlock::empty(turn.n, turn.n);
  for (int b = 0; b < turn.n; ++b)
    for (int a = 0; a < turn.n; ++a)
      if (const auto from = turn.source(a, b))
        turned.at(b, a) = block.at(from->second, from->first);
  placeTurnedCells(block, turn, turned);
  bridgeDiagonals(block, turn, turned);
  keepEveryThread(block, turn, turned);
  turned.BufferKnots = block.BufferKnots;
  turned.BufferBackStitches = block.BufferBackStitches;
  movePoints(turned, [&turn](float x, float y) {
    const auto [nx, ny] = turn.point(x, y);
    return Point{float(nx), float(ny)};
  });
  return turned;
}

}  // namespace wz::editor
