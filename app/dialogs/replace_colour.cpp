#include "replace_colour.h"

#include <algorithm>
#include <cmath>

#include "back_stitches.h"
#include "french_knots.h"
#include "grid.h"
#include "grid_events.h"

namespace wz {

namespace {

bool touches(StitchKinds chosen, StitchKinds kind) {
  return chosen == StitchKinds::All || chosen == kind;
}

void replaceInCell(int x, int y, int16_t from, int16_t to) {
  const design::Cell was = design::grid().cell(x, y);
  if (was.Color1 != from && was.Color2 != from) return;
  if (was.Color1 == from) design::grid().setColor1(x, y, to);
  // A full stitch's second colour is no stitch: removing a colour leaves it
  // alone, and the cell is emptied below by its first colour alone.
  if (was.Color2 == from && (to != 0 || was.Direction != 0)) design::grid().setColor2(x, y, to);
  const design::Cell now = design::grid().cell(x, y);
  if (now.Color1 == 0 && (now.Color2 == 0 || now.Direction == 0)) design::grid().setFull(x, y, 0);
}

struct CellRange {
  int left, right, top, bottom;
};

void replaceInCells(int16_t from, int16_t to, const CellRange& r, const ReplaceTarget& target) {
  for (int x = r.left; x <= r.right; ++x) {
    for (int y = r.top; y <= r.bottom; ++y) replaceInCell(x, y, from, to);
    if (x % 10 == 0 && target.columnDone) target.columnDone(x);
  }
}

// Cells the engine holds: it checks no coordinate itself.
CellRange withinGrid(CellRange r) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, design::GridLast);
  r.bottom = std::min(r.bottom, design::GridLast);
  return r;
}

int nearest(float v) {
  if (!std::isfinite(v)) return v > 0 ? design::GridLast : 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -1.0f, 1000.0f)));
}

// Items of colour `from` inside the area go. No item ever has colour 0 (the
// collections refuse it), so the area's items are marked with it and then
// removed by colour.
template <class Collection>
void removeInArea(Collection& items, int16_t from, const ReplaceArea& a) {
  items.Search_And_ReplaceArea(from, 0, a.left, a.right, a.top, a.bottom);
  items.RemoveColourNumber(0, false);
}

// The grid lines around the area's cells: a knot in the last column lies at
// right + 0.5 and a backstitch along the far edge at right + 1, and both
// belong to the area.
ReplaceArea outline(const CellRange& r) {
  return {float(r.left), float(r.right + 1), float(r.top), float(r.bottom + 1)};
}

template <class Collection>
void replaceItems(Collection& items, int16_t from, int16_t to, const ReplaceArea* area) {
  if (area && to == 0)
    removeInArea(items, from, *area);
  else if (area)
    items.Search_And_ReplaceArea(from, to, area->left, area->right, area->top, area->bottom);
  else if (to == 0)
    items.RemoveColourNumber(from, false);
  else
    items.Search_And_Replace(from, to);
}

void replace(int16_t from, int16_t to, const ReplaceArea* area, StitchKinds kinds,
             const ReplaceTarget& target) {
  const design::GridBurst burst;
  const CellRange cells =
      area ? CellRange{nearest(area->left), nearest(area->right), nearest(area->top),
                       nearest(area->bottom)}
           : CellRange{0, design::grid().width() - 1, 0, design::grid().height() - 1};
  const ReplaceArea itemArea = outline(cells);
  const ReplaceArea* items = area ? &itemArea : nullptr;
  if (touches(kinds, StitchKinds::KnotsOnly)) replaceItems(target.knots, from, to, items);
  if (touches(kinds, StitchKinds::BackStitchesOnly)) replaceItems(target.lines, from, to, items);
  if (touches(kinds, StitchKinds::CellsOnly)) replaceInCells(from, to, withinGrid(cells), target);
}

}  // namespace

void replaceColour(int16_t from, int16_t to, StitchKinds kinds, ReplaceTarget target) {
  replace(from, to, nullptr, kinds, target);
}

void replaceColourInArea(int16_t from, int16_t to, const ReplaceArea& area, StitchKinds kinds,
                         ReplaceTarget target) {
  replace(from, to, &area, kinds, target);
}

}  // namespace wz
