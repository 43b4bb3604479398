// Dispatch of toolbar and menu clicks by tool name, to the command handlers
// in a fixed order. A handler acts only on the names it knows; an error in
// one does not stop the next.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "command_context.h"

namespace wz {

// A handler returns whether it acted on the name.
using CommandHandler = std::function<bool(CommandContext&, const QString& name)>;

// The handlers in dispatch order: view and cloth; drawing tools; select,
// paste, text and motif; edit and mnuImport; file, print and import;
// palette; help and area.
std::vector<CommandHandler> commandHandlers();

// Cancels an armed paste tool, then hands `name` to every handler. Returns
// how many acted (one for a known command, none for one not built yet).
int dispatch(CommandContext& context, const std::vector<CommandHandler>& handlers,
             const QString& name);

// The handlers, each in its own file.
bool viewCommands(CommandContext& c, const QString& name);
bool drawingToolCommands(CommandContext& c, const QString& name);
bool pasteCommands(CommandContext& c, const QString& name);
bool editCommands(CommandContext& c, const QString& name);
bool fileCommands(CommandContext& c, const QString& name);
bool paletteCommands(CommandContext& c, const QString& name);
bool helpCommands(CommandContext& c, const QString& name);

// The stored grid colour, cloth colour and reminder switch, into the state,
// the engine and the reminder's check mark.
void applyStartupSettings(AppState& state, platform::ActionBar& bar);

// ClearDesign: an empty design named "Noname.Chart".
void clearDesign(CommandContext& c);

// Checks `tool` alone among the view styles; redraws when `draw`.
void Do_Views(CommandContext& c, const QString& tool, bool draw);
// Checks `tool` alone among the cloth counts.
void do_sizes(platform::ActionBar& bar, const QString& tool);

}  // namespace wz
