// Arming the paste tool with what the area buffer holds: for every command
// that leaves something to paste (copy, move, the flips and turns, motifs,
// text) and for Paste itself.
#pragma once

#include "command_context.h"
#include "editor.h"

namespace wz {

// With something to paste: the paste tool becomes current and its preview
// is made ready (`undo` says whether that takes an undo snapshot). With
// nothing: says so and redraws the design.
void armPasteTool(CommandContext& c,
                  editor::Editor::PasteUndo undo = editor::Editor::PasteUndo::TakeSnapshot);

}  // namespace wz
