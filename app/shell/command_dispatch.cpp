#include "command_dispatch.h"

#include <QLoggingCategory>
#include <exception>

#include "app_state.h"
#include "design_view.h"
#include "tool_selection.h"

namespace wz {

namespace {

Q_LOGGING_CATEGORY(commandsLog, "wz.commands")

constexpr int PasteTool = 10;

void cancelArmedPaste(CommandContext& c) {
  if (c.state.CurrentTool != PasteTool) return;
  SelectTool(c.state, c.view, 0);
  do_tools(c.bar, QStringLiteral("btnFull"));
  CommandContext::run(c.redrawDesign);
}

}  // namespace

std::vector<CommandHandler> commandHandlers() {
  return {viewCommands, drawingToolCommands, pasteCommands, editCommands,
          fileCommands, paletteCommands,     helpCommands};
}

int dispatch(CommandContext& context, const std::vector<CommandHandler>& handlers,
             const QString& name) {
  try {
    cancelArmedPaste(context);
  } catch (const std::exception& e) {
    qCWarning(commandsLog) << "cancelling the paste tool failed:" << e.what();
  }
  int acted = 0;
  for (const CommandHandler& handler : handlers) {
    try {
      if (handler(context, name)) ++acted;
    } catch (const std::exception& e) {
      qCWarning(commandsLog) << name << "failed:" << e.what();
    }
  }
  return acted;
}

}  // namespace wz
