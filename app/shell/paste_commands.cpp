// Paste: arms the paste tool when there is something to paste.
#include "command_registry.h"
#include "design_view.h"
#include "editor.h"
#include "message_file.h"
#include "paste_arming.h"
#include "prompter.h"
#include "tool_table.h"

namespace wz {

// The paste tool is selected before the preview is prepared, and only the view is repainted; with
// nothing to paste, the message is shown and the whole design redrawn.
void armPasteTool(CommandContext& c, editor::Editor::PasteUndo undo) {
  if (c.editor.tools.bSomething_To_Paste) {
    c.shell.selectTool(editor::PasteTool);
    c.editor.PrepareGhost(undo);
    if (c.view) c.view->update();
    return;
  }
  showMessage(messages().joined({84, 85}), MsgIcon::None, msg(35));
  c.shell.RedrawDesign();
}

void registerPasteCommands(CommandRegistry& r) {
  // Paste uses the default, so preparing its preview takes an undo snapshot.
  r.add("btnPaste", [](CommandContext& c, const QString&) { armPasteTool(c); });
}

}  // namespace wz
