#include "design_moves.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "document.h"
#include "editor.h"
#include "grid.h"
#include "stitch_values.h"

namespace wz::editor {

namespace {

// A box of cells that grows to take in points; empty until the first.
struct Bounds {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  void add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  bool empty() const { return left > right; }
};

void addUsedCells(Bounds& b, int boundsX, int boundsY) {
  for (int x = 0; x < boundsX; ++x)
    for (int y = 0; y < boundsY; ++y)
      if (design::grid().isUsed(x, y)) b.add(x, y);
}

// A point in grid-line coordinates counts when it lies on the design: marks
// pasted or shifted beyond it are not part of what a crop keeps.
void addPoint(Bounds& b, float x, float y, int boundsX, int boundsY) {
  if (!(x >= 0 && y >= 0 && x <= boundsX && y <= boundsY)) return;
  b.add(nearestWhole(x), nearestWhole(y));
}

}  // namespace

std::optional<AreaRect> UsedArea(const Document& doc) {
  const int bx = design::grid().width(), by = design::grid().height();
  if (bx <= 0 || by <= 0) return std::nullopt;
  Bounds b;
  addUsedCells(b, bx, by);
  for (const Knot& k : doc.DesignFrenchKnots) addPoint(b, k.X, k.Y, bx, by);
  for (const BackStitch& s : doc.DesignBackStitches) {
    addPoint(b, s.x1, s.y1, bx, by);
    addPoint(b, s.x2, s.y2, bx, by);
  }
  if (b.empty()) return std::nullopt;
  // A line of cells is widened to three, as it always was, and then held to
  // the design so that the shifts and a crop stay inside it.
  if (b.right == b.left) b.right = b.left + 2;
  if (b.bottom == b.top) b.bottom = b.top + 2;
  const auto held = [](int v, int last) { return static_cast<int16_t>(std::clamp(v, 0, last)); };
  return AreaRect{held(b.left, bx - 1), held(b.top, by - 1), held(b.right, bx - 1),
                  held(b.bottom, by - 1)};
}

void ShiftDesign(Editor& editor, int x1, int x2, int y1, int y2, int dx, int dy) {
  editor.StoreUndo();
  design::grid().translate(x1, x2, y1, y2, dx, dy);
  editor.doc.DesignFrenchKnots.Translate(static_cast<int16_t>(dx), static_cast<int16_t>(dy));
  editor.doc.DesignBackStitches.Translate(static_cast<int16_t>(dx), static_cast<int16_t>(dy));
  editor.doc.collectionsReplaced();
}

bool AutoCentre(Editor& editor) {
  const std::optional<AreaRect> used = UsedArea(editor.doc);
  if (!used) return false;
  editor.areaRect = *used;
  const AreaRect& a = *used;
  const auto middle = [](int size, int first, int last) {
    return int(std::nearbyint((size - (last - first)) / 2.0 - first));
  };
  const int dx = middle(design::grid().width(), a.AreaLeft, a.AreaRight);
  const int dy = middle(design::grid().height(), a.AreaTop, a.AreaBottom);
  ShiftDesign(editor, a.AreaLeft, a.AreaRight, a.AreaTop, a.AreaBottom, dx, dy);
  return true;
}

bool MoveToTopLeft(Editor& editor) {
  const std::optional<AreaRect> used = UsedArea(editor.doc);
  if (!used) return false;
  editor.areaRect = *used;
  const AreaRect& a = *used;
  ShiftDesign(editor, a.AreaLeft, a.AreaRight, a.AreaTop, a.AreaBottom, -a.AreaLeft, -a.AreaTop);
  return true;
}

std::optional<DesignSize> croppedSize(const Document& doc) {
  const std::optional<AreaRect> used = UsedArea(doc);
  if (!used) return std::nullopt;
  return DesignSize{used->AreaRight - used->AreaLeft + 1, used->AreaBottom - used->AreaTop + 1};
}

}  // namespace wz::editor
