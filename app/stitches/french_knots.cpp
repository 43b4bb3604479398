/*
 * Implements French knots and beads as single points on a half-cell raster. Add snaps and checks
 * each point, and loading feeds every record through Add. Knots and beads share one list, told
 * apart by IsBead, which Add stores as -1 or 0. Deletion at a point and CountUp both separate
 * knots from beads by that flag. CountUp refills the per-colour knot and bead counts that
 * KnotCount and BeadCount report.
 */
#include "french_knots.h"

#include <algorithm>
#include <cmath>

#include "stitch_records.h"

namespace wz {

namespace {

bool inside(const Knot& k, float left, float right, float top, float bottom) {
  // Both bounds are inclusive, so a knot on the rectangle's edge is inside.
  return left <= k.X && k.X <= right && top <= k.Y && k.Y <= bottom;
}

// The nearest point of the half-cell raster; a tie goes upward.
double snapped(float v) { return 0.5 * std::floor(2.0 * v + 0.5); }

// A record in the file is 12 bytes: x and y as floats, then the colour and the bead flag as 16-bit
// values.
bool readMark(QIODevice& fh, float& x, float& y, int16_t& colour, int16_t& bead) {
  return records::readF32(fh, x) && records::readF32(fh, y) && records::readI16(fh, colour) &&
         records::readI16(fh, bead);
}

bool writeMark(QIODevice& fh, const Knot& k) {
  return records::writeF32(fh, k.X) && records::writeF32(fh, k.Y) &&
         records::writeI16(fh, k.ColorIndex) && records::writeI16(fh, k.IsBead);
}

}  // namespace

bool Knot::HitTest(float x, float y, float radius) const {
  const float dx = x - X, dy = y - Y;
  // Overflow gives infinities, which compare false, so a wild point misses.
  return radius * radius > dx * dx + dy * dy;
}

Knot* FrenchKnots::Add(const QString& Key, float x, float y, int16_t iColorIndex, int16_t bIsBead,
                       const QString& /*sKey*/) {
  if (!isThreadIndex(iColorIndex) || !std::isfinite(x) || !std::isfinite(y)) return nullptr;
  // For example, 3.2 becomes 3.0, 3.3 becomes 3.5, and the tie 3.25 goes up to 3.5.
  const double sx = snapped(x), sy = snapped(y);
  // The range is checked after snapping, because snapping can carry a value across the edge.
  if (!isDesignCoordinate(sx) || !isDesignCoordinate(sy)) return nullptr;
  // Any non-zero flag is a bead; storing it as -1 lets the bead tool, which
  // asks for -1 exactly, find it again.
  const int16_t bead = bIsBead ? -1 : 0;
  return &edit().emplace_back(
      Knot{Key, static_cast<float>(sx), static_cast<float>(sy), iColorIndex, bead});
}

bool FrenchKnots::DeleteAtCoords(float x, float y, int16_t bIsBead, float radius) {
  // Searching from the end removes the most recently added knot under the point. The bead flag
  // must match exactly.
  const auto found = std::find_if(items().rbegin(), items().rend(), [&](const Knot& k) {
    return k.IsBead == bIsBead && k.HitTest(x, y, radius);
  });
  if (found == items().rend()) return false;
  // std::next(found).base() points at the found element, so `at` is that element's index from the
  // front.
  const auto at = std::distance(items().begin(), std::next(found).base());
  // Only one knot is removed, even where several overlap.
  edit().erase(edit().begin() + at);
  return true;
}

int32_t FrenchKnots::KnotCount(int l) const { return isThreadIndex(l) ? m_knotCount[l - 1] : 0; }

int32_t FrenchKnots::BeadCount(int l) const { return isThreadIndex(l) ? m_beadCount[l - 1] : 0; }

void FrenchKnots::setBeadCount(int l, int32_t value) {
  if (!isThreadIndex(l)) return;
  m_beadCount[l - 1] = value;
  m_knotCount[l - 1] = value;
}

bool FrenchKnots::SaveToDisk(QIODevice& fh) const { return saveList(fh, writeMark); }

bool FrenchKnots::LoadFromDisk(QIODevice& fh, qint64 limit) {
  return loadList<FrenchKnots>(fh, limit, RecordBytes, [](QIODevice& f, FrenchKnots& into) {
    float x, y;
    int16_t colour, bead;
    if (!readMark(f, x, y, colour, bead)) return false;
    // A record that Add refuses is read and skipped, and loading goes on.
    into.Add({}, x, y, colour, bead);
    return true;
  });
}

void FrenchKnots::Translate(int16_t HowFarX, int16_t HowFarY) {
  for (Knot& k : edit()) {
    k.X += HowFarX;
    k.Y += HowFarY;
  }
}

void FrenchKnots::Search_And_ReplaceArea(int16_t iOriginal, int16_t iNew, float x1, float x2,
                                         float y1, float y2) {
  recolourWhere(iOriginal, iNew, [&](const Knot& k) { return inside(k, x1, x2, y1, y2); });
}

void FrenchKnots::DeleteFromArea(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  std::erase_if(edit(), [&](const Knot& k) { return inside(k, x1, x2, y1, y2); });
}

void FrenchKnots::GetBounds(int16_t& lx, int16_t& ty, int16_t& rx, int16_t& by) const {
  for (const Knot& k : items()) {
    if (lx >= k.X) lx = nearestWhole(k.X);
    if (k.X >= rx) rx = nearestWhole(k.X);
    if (ty >= k.Y) ty = nearestWhole(k.Y);
    if (k.Y >= by) by = nearestWhole(k.Y);
  }
  // Only the left and top edges are held at 0; the right and bottom edges are left as found.
  lx = std::max<int16_t>(lx, 0);
  ty = std::max<int16_t>(ty, 0);
}

void FrenchKnots::CountUp(int16_t x1, int16_t x2, int16_t y1, int16_t y2) {
  m_knotCount.fill(0);
  m_beadCount.fill(0);
  for (const Knot& k : items()) {
    if (!isThreadIndex(k.ColorIndex) || !inside(k, x1, x2, y1, y2)) continue;
    // Any non-zero IsBead counts as a bead. Knots outside the area, or with a colour outside
    // 1..90, are not counted.
    ++(k.IsBead ? m_beadCount : m_knotCount)[k.ColorIndex - 1];
  }
}

}  // namespace wz
