// Paste: arms the paste tool when there is something to paste.
#include "command_registry.h"
#include "design_view.h"
#include "editor.h"
#include "message_file.h"
#include "prompter.h"
#include "tool_table.h"

namespace wz {

namespace {

void armPaste(CommandContext& c) {
  if (c.editor.tools.bSomething_To_Paste) {
    c.shell.selectTool(editor::PasteTool);
    if (c.view) c.view->update();
    return;
  }
  showMessage(messages().joined({84, 85}), MsgIcon::None, msg(35));
  c.shell.RedrawDesign();
}

}  // namespace

void registerPasteCommands(CommandRegistry& r) {
  r.add("btnPaste", [](CommandContext& c, const QString&) { armPaste(c); });
}

}  // namespace wz
