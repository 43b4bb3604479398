// Dispatch of toolbar and menu clicks by tool name. An armed paste tool is
// dropped first; an error in a command is logged and the program goes on.
#pragma once

#include <QString>

#include "command_context.h"
#include "command_registry.h"

namespace platform {
class ActionBar;
}

namespace wz {

struct AppState;

// Returns whether a command of that name ran.
bool dispatch(CommandContext& context, const CommandRegistry& commands, const QString& name);

// The stored grid colour and reminder switch, into the editor and the
// reminder's check mark.
void applyStartupSettings(CommandContext& c);

// ClearDesign: an empty design named "Noname.Chart".
void clearDesign(CommandContext& c);

// Checks `tool` alone among the view styles; redraws when `draw`.
void Do_Views(CommandContext& c, const QString& tool, bool draw);
// Checks `tool` alone among the cloth counts.
void do_sizes(platform::ActionBar& bar, const QString& tool);
// The cloth-count entry that names a count, or "Any size..." for others.
QString clothCountEntry(float count);

}  // namespace wz
