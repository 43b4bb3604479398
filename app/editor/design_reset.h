// The empty design every new one starts from.
#pragma once

#include "document.h"
#include "tool_state.h"

namespace wz::editor {

// Empties the design: the engine's grid and in-use marks, the backstitches,
// knots and beads (their undo copies stay, so Undo can bring the old design
// back) and the comments; sets the default footers, origin (0, 0), thread 1
// current and the design unchanged. The palette, the cloth and grid colours,
// the size and the cloth count are left to the caller: each kind of new
// design takes them from its own source.
void resetDesign(Document& doc, ToolState& tools);

}  // namespace wz::editor
