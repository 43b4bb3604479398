// The drawing tool in use and what it draws with.
#pragma once

#include <cstdint>

#include "announced.h"

namespace wz::editor {

// How rectangles and circles are drawn.
enum ShapeModes { Filled = 0, Hollow = 1, Beads = 2, BackStitchOutline = 3 };

struct ToolState {
  int16_t CurrentTool = 0;  // a tool number of the tool table
  // A palette index, 1..MaxPal; announced where the editor attaches it.
  design::Announced<int16_t> CurrentColour{1};
  int32_t ShapeMode = Filled;
  bool bSomething_To_Paste = false;
};

}  // namespace wz::editor
