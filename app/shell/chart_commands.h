// Charts on disk: loading, saving, the Save, Save As, Open and Delete
// commands, and the question that guards unsaved work.
#pragma once

#include <QString>

#include "command_context.h"
#include "prompter.h"

namespace wz {

struct ChartReading;

// Reads a chart into the design. The whole file is checked first: a file
// that is not a chart, of another version or damaged is reported and the
// design stays as it was. A loaded design starts clean, with an undo
// snapshot of itself, and a chart of the user's (not a bookmark or the redo
// file) enters the recent-files list. Returns whether the chart was loaded.
bool LoadChart(CommandContext& c, const QString& path);

// Tells why a file could not be read as a chart.
void reportUnreadableChart(const ChartReading& r);

// Writes the design to `path`; a failure is reported, the file on disk is
// left as it was and the design stays marked changed.
bool SaveChart(CommandContext& c, const QString& path);

// Save (useName: under `name`) and Save As (asks for a name, and writes the
// thumbnail when wanted). Either rewrites a thumbnail the chart already has.
// Returns whether the design was saved.
bool SaveDesign(CommandContext& c, bool useName, const QString& name = {});

// The Save command: under the design's name, or through Save As when it has
// none. Returns whether the design was saved.
bool saveUnderItsName(CommandContext& c);

// Before the design is replaced: when it has changed, asks whether to save
// it first (as the Save command does). True when the caller may go on
// (saved, or the user said No).
bool offerToSave(CommandContext& c, const QString& title, MsgIcon icon);

}  // namespace wz
