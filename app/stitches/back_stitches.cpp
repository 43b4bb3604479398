/*
 * Implements the backstitch list. Add checks each line before appending it, and loading feeds
 * every line read through Add, so lines from disk pass the same checks. The area operations choose
 * lines whose ends both lie in a rectangle. Clicks can be tested two ways: HitTest uses a box and
 * a line-height test, while distanceTo gives the true distance to the segment. CountUp refills the
 * per-colour thread lengths that Length_Used reports.
 */
#include "back_stitches.h"

#include <algorithm>
#include <cmath>

#include "stitch_records.h"
#include "stitch_values.h"

namespace wz {

namespace {

// Both ends inside the closed rectangle; a line with one end out is not in it.
bool liesIn(const BackStitch& s, float left, float right, float top, float bottom) {
  // Both bounds are inclusive, and a rectangle whose right is less than its left holds no line.
  const auto across = [&](float v) { return left <= v && v <= right; };
  const auto down = [&](float v) { return top <= v && v <= bottom; };
  return across(s.x1) && across(s.x2) && down(s.y1) && down(s.y2);
}

// The file keeps x1, x2, y1, y2, in that order, before the colour: 4 × 4 + 2 = 18 bytes, which is
// RecordBytes. Add takes its points in a different order.
bool readLine(QIODevice& fh, float& x1, float& x2, float& y1, float& y2, int16_t& colour) {
  return records::readF32(fh, x1) && records::readF32(fh, x2) && records::readF32(fh, y1) &&
         records::readF32(fh, y2) && records::readI16(fh, colour);
}

bool writeLine(QIODevice& fh, const BackStitch& s) {
  return records::writeF32(fh, s.x1) && records::writeF32(fh, s.x2) &&
         records::writeF32(fh, s.y1) && records::writeF32(fh, s.y2) &&
         records::writeI16(fh, s.ColorIndex);
}

}  // namespace

bool BackStitch::HitTest(float x, float y) const {
  const float lowX = std::min(x1, x2), highX = std::max(x1, x2);
  const float lowY = std::min(y1, y2), highY = std::max(y1, y2);
  if (!(lowX <= x && x <= highX && lowY <= y && y <= highY)) return false;
  // Inside the box a vertical line has no other test to pass.
  if (x1 == x2) return true;
  // x1 != x2 here, so this does not divide by zero.
  const float slope = (y2 - y1) / (x2 - x1);
  // The line's height at x is measured from the box's high corner, which is at highX for a rising
  // slope and at lowX for a falling one. For (0,0)-(4,2) at x = 2, that is 2 + 0.5 × (2 - 4) = 1.
  const float lineY = slope > 0 ? highY + slope * (x - highX) : highY + slope * (x - lowX);
  // The test is strict, so a point exactly 0.6 cells off misses.
  return std::fabs(lineY - y) < 0.6f;
}

double BackStitch::distanceTo(float x, float y) const {
  const double dx = double(x2) - x1, dy = double(y2) - y1;
  const double squared = dx * dx + dy * dy;
  // The segment's point nearest (x, y), as a fraction t of the way from end 1.
  const double t =
      squared > 0 ? std::clamp(((double(x) - x1) * dx + (double(y) - y1) * dy) / squared, 0.0, 1.0)
                  : 0.0;
  return std::hypot(x1 + t * dx - x, y1 + t * dy - y);
}

BackStitch* BackStitches::Add(const QString& Key, float x1, float y1, float x2, float y2,
                              int16_t iColorIndex) {
  // A zero-length line has no direction and is refused.
  if (x1 == x2 && y1 == y2) return nullptr;
  if (!isThreadIndex(iColorIndex)) return nullptr;
  for (float v : {x1, y1, x2, y2})
    if (!isDesignCoordinate(v)) return nullptr;
  return &edit().emplace_back(BackStitch{Key, x1, y1, x2, y2, iColorIndex});
}

// Colours are numbered from 1, and the array from 0.
float BackStitches::Length_Used(int l) const { return isThreadIndex(l) ? m_lengthUsed[l - 1] : 0; }

void BackStitches::setLength_Used(int l, float value) {
  if (isThreadIndex(l)) m_lengthUsed[l - 1] = value;
}

bool BackStitches::SaveToDisk(QIODevice& fh) const { return saveList(fh, writeLine); }

bool BackStitches::LoadFromDisk(QIODevice& fh, qint64 limit) {
  return loadList<BackStitches>(fh, limit, RecordBytes, [](QIODevice& f, BackStitches& into) {
    float x1, x2, y1, y2;
    int16_t colour;
    if (!readLine(f, x1, x2, y1, y2, colour)) return false;
    // A record that Add refuses is read and skipped, and loading goes on; only a failed read stops
    // it.
    into.Add({}, x1, y1, x2, y2, colour);
    return true;
  });
}

void BackStitches::Translate(int16_t HowFarX, int16_t HowFarY) {
  for (BackStitch& s : edit()) {
    s.x1 += HowFarX;
    s.x2 += HowFarX;
    s.y1 += HowFarY;
    s.y2 += HowFarY;
  }
}

void BackStitches::Search_And_ReplaceArea(int16_t iOriginal, int16_t iNew, float x1, float x2,
                                          float y1, float y2) {
  recolourWhere(iOriginal, iNew, [&](const BackStitch& s) { return liesIn(s, x1, x2, y1, y2); });
}

void BackStitches::DeleteFromArea(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  std::erase_if(edit(), [&](const BackStitch& s) { return liesIn(s, x1, x2, y1, y2); });
}

void BackStitches::GetBounds(int16_t& lx, int16_t& ty, int16_t& rx, int16_t& by) const {
  // Each end is compared with the box as it stands after the previous one.
  const auto widen = [](int16_t& low, int16_t& high, float a, float b) {
    // All four comparisons run, so either end order widens the box. Take box 5..5 and the line
    // ends 8 then 2: the low end goes to 2 and the high end to 8.
    if (low > a) low = nearestWhole(a);
    if (b > high) high = nearestWhole(b);
    if (low > b) low = nearestWhole(b);
    if (a > high) high = nearestWhole(a);
  };
  for (const BackStitch& s : items()) {
    widen(lx, rx, s.x1, s.x2);
    widen(ty, by, s.y1, s.y2);
  }
}

void BackStitches::CountUp(float hpi, int16_t x1, int16_t x2, int16_t y1, int16_t y2) {
  m_lengthUsed.fill(0);
  // The negated test also catches NaN, as well as zero and negative counts.
  if (!(hpi > 0)) return;
  for (const BackStitch& s : items()) {
    if (!isThreadIndex(s.ColorIndex) || !liesIn(s, x1, x2, y1, y2)) continue;
    const float length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    // A 3-4-5 diagonal of 5 cells at hpi 14 adds 5/14 × 1.4 = 0.5 inches.
    m_lengthUsed[s.ColorIndex - 1] += length / hpi * 1.4f;
  }
}

}  // namespace wz
