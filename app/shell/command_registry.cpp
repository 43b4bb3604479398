/*
 * Maps command names to handlers, refusing duplicates, and builds the full set from each area's
 * registration function. run looks a name up and calls its handler with that name, so one handler
 * can serve many names.
 */
#include "command_registry.h"

namespace wz {

void CommandRegistry::add(const QString& name, Command command) {
  // A repeated name throws instead of replacing the handler, so allCommands fails at once.
  if (m_commands.contains(name))
    throw DuplicateCommand("the command " + name.toStdString() + " is registered twice");
  m_commands.insert(name, std::move(command));
}

void CommandRegistry::add(const QStringList& names, const Command& command) {
  // Each name gets its own copy of the handler; a duplicate throws after the names before it were
  // added.
  for (const QString& name : names) add(name, command);
}

bool CommandRegistry::run(CommandContext& context, const QString& name) const {
  const auto it = m_commands.constFind(name);
  if (it == m_commands.constEnd()) return false;
  it.value()(context, name);
  return true;
}

CommandRegistry allCommands() {
  CommandRegistry r;
  registerViewCommands(r);
  registerDrawingToolCommands(r);
  registerPasteCommands(r);
  registerAreaCommands(r);
  registerDesignMoveCommands(r);
  registerEditCommands(r);
  registerFileCommands(r);
  registerChartCommands(r);
  registerOpenCommand(r);
  registerHistoryCommands(r);
  registerPictureCommands(r);
  registerOxsCommands(r);
  registerPaletteAndHelpCommands(r);
  registerThreadCommands(r);
  registerPaletteDialogCommands(r);
  registerPaletteCommands(r);
  registerKnittingCommands(r);
  registerMotifCommands(r);
  registerPrintCommands(r);
  registerImportCommands(r);
  return r;
}

}  // namespace wz
