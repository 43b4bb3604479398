// Paste, text and motif commands. The area buffer, its transforms and the
// motif files come with their own parts; here is what needs none of them.
#include "app_state.h"
#include "command_dispatch.h"
#include "design_view.h"
#include "message_file.h"
#include "prompter.h"
#include "tool_selection.h"

namespace wz {

namespace {

constexpr int PasteTool = 10;

bool isMotifTransform(const QString& name) {
  static const QStringList names = {"mnuFlipLR",      "mnuFlipUD",       "mnuRotateMot45",
                                    "mnuRotateMot90", "mnuRotateMot180", "mnuRotateMot270"};
  return names.contains(name);
}

}  // namespace

// Arms the paste tool when there is something to paste.
void armPaste(CommandContext& c) {
  if (c.state.bSomething_To_Paste) {
    SelectTool(c.state, c.view, PasteTool);
    ShowModeText(c.bar, msg(20));
    if (c.view) c.view->update();
    return;
  }
  showMessage(messages().joined({84, 85}), MsgIcon::None, msg(35));
  CommandContext::run(c.redrawDesign);
}

bool pasteCommands(CommandContext& c, const QString& name) {
  if (name == "btnPaste") {
    armPaste(c);
    return true;
  }
  if (isMotifTransform(name)) {
    if (!c.state.bSomething_To_Paste) showMessage(msg(14));
    return true;
  }
  if (name == "mnuSaveMotif") {
    if (!c.state.bSomething_To_Paste)
      showMessage(QStringLiteral("No motif is currently in memory.\n"
                                 "Please use the 'Select an Area' tool to copy\n"
                                 "part of the design for use as a motif."),
                  MsgIcon::Information);
    return true;
  }
  return false;
}

}  // namespace wz
