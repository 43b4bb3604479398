// The palette's dialogs as the commands, the palette panel and the area
// commands use them: editing one entry, search and replace, removing a
// colour from the chart, and the chart information window.
#pragma once

#include <cstdint>
#include <optional>

#include "command_context.h"
#include "replace_colour.h"

namespace wz {

namespace editor {
class Editor;
}

// Edits palette entry `index` (1..MaxPal) in frmSymbol. Only OK changes
// anything: then an undo snapshot is taken, a clash of symbols is asked
// about, the entry is written and the palette and design are shown again.
// Returns whether the entry was written.
bool editPaletteEntry(CommandContext& c, int index);

// frmSearch over the whole design, or over `area` (design cells).
void searchAndReplace(CommandContext& c, std::optional<ReplaceArea> area = {});

// Replaces colour `from` by `to` (0: removes those stitches) as one
// undoable change, and shows the design again.
void ReplaceColour(CommandContext& c, int16_t from, int16_t to,
                   StitchKinds kinds = StitchKinds::All);
void ReplaceColourInArea(CommandContext& c, int16_t from, int16_t to, const ReplaceArea& area,
                         StitchKinds kinds = StitchKinds::All);

// frmInfo; the comments typed there are kept, and count as a change of the
// design only when they really differ.
void showChartInformation(CommandContext& c);
// Comments as frmInfo leaves them: trimmed, and a change of the design, with
// its own undo snapshot, only when they differ from the kept ones trimmed
// (chart files pad them with blanks, so a mere look changes nothing).
void keepChartComments(editor::Editor& e, const QString& typed);

}  // namespace wz
