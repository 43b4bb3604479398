// The moves of the whole design: the bounds of what is stitched, shifting it,
// centring it, moving it to the top left and cropping the design to it.
#pragma once

#include <cstdint>
#include <optional>

#include "area_shapes.h"

namespace wz::design {
class Document;
}

namespace wz::editor {

class Editor;
using design::Document;

// UsedArea: the cells holding stitches, widened by the knots, beads and
// backstitch ends that lie on the design (each taken to the nearest cell,
// halves to even); a rectangle one cell wide or high is widened to three
// cells. Always inside the design. Nothing for a design with nothing on it.
std::optional<AreaRect> UsedArea(const Document& doc);

// ShiftDesign: StoreUndo, then the band of columns x1..x2 moves across by
// dx and the band of rows y1..y2 down by dy (emptying what they leave), and
// every knot, bead and backstitch moves by (dx, dy).
void ShiftDesign(Editor& editor, int x1, int x2, int y1, int y2, int dx, int dy);

// The used area moved into the middle of the design, or to its top-left
// corner; each takes an undo snapshot first. False, with nothing changed
// and no snapshot, for a design with nothing on it.
bool AutoCentre(Editor& editor);
bool MoveToTopLeft(Editor& editor);

// The size of the design that the used area fills once moved to the top
// left; nothing for a design with nothing on it.
struct DesignSize {
  int x = 0, y = 0;
  bool operator==(const DesignSize&) const = default;
};
std::optional<DesignSize> croppedSize(const Document& doc);

}  // namespace wz::editor
