// The rectangles and points that area work passes around: the selection in
// view cells, an area in grid lines, the used area in cells, and where the
// mouse holds a block being placed.
#pragma once

#include <cmath>
#include <cstdint>

namespace wz::editor {

// A rectangle in design grid-line coordinates: cells L..R − 1 across and
// T..B − 1 down; knots and backstitch ends count as inside on its border too.
struct GridArea {
  int L = 0, T = 0, R = 0, B = 0;
  bool operator==(const GridArea&) const = default;
};

// The selection the area menu acts on, in view cells: columns DragX1 to
// DragX2 − 1 and rows DragY1 to DragY2 − 1. bNothingHappened stays true
// while the menu is open and no area command has run.
struct AreaSelection {
  int DragX1 = 0, DragY1 = 0, DragX2 = 0, DragY2 = 0;
  bool bNothingHappened = false;
};

// Inclusive design cells; printing reads it too.
struct AreaRect {
  int16_t AreaLeft = 0, AreaTop = 0, AreaRight = 0, AreaBottom = 0;
  bool operator==(const AreaRect&) const = default;
};

// Where the mouse holds a block while it is placed: the block's cell
// (round(w ÷ 2), round(h ÷ 2)), halves to even.
struct Hotspot {
  int x = 0, y = 0;
};
inline Hotspot pasteHotspot(int w, int h) {
  return {int(std::nearbyint(w / 2.0)), int(std::nearbyint(h / 2.0))};
}

}  // namespace wz::editor
