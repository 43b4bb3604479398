/*
 * Runs a named command from the registry after dropping an armed paste tool, logging any
 * std::exception so a failing command does not end the program.
 */
#include "command_dispatch.h"

#include <QLoggingCategory>
#include <exception>

#include "editor.h"
#include "tool_table.h"

namespace wz {

namespace {

Q_LOGGING_CATEGORY(commandsLog, "wz.commands")

void cancelArmedPaste(CommandContext& c) {
  if (c.editor.tools.CurrentTool != editor::PasteTool) return;
  c.shell.selectTool(editor::FullTool);
  c.shell.RedrawDesign();
}

}  // namespace

bool dispatch(CommandContext& context, const CommandRegistry& commands, const QString& name) {
  try {
    cancelArmedPaste(context);
  } catch (const std::exception& e) {
    qCWarning(commandsLog) << "cancelling the paste tool failed:" << e.what();
  }
  try {
    return commands.run(context, name);
  } catch (const std::exception& e) {
    qCWarning(commandsLog) << name << "failed:" << e.what();
    // A command that threw is still reported as run; only an unknown name gives false.
    return true;
  }
}

}  // namespace wz
