// File commands: new design and exit; and ClearDesign.
#include <QCoreApplication>
#include <QWidget>

#include "action_bar.h"
#include "app_state.h"
#include "bookmark_reminder.h"
#include "chart_commands.h"
#include "command_dispatch.h"
#include "command_registry.h"
#include "data_places.h"
#include "design_reset.h"
#include "editor.h"
#include "message_file.h"
#include "palette_file.h"
#include "prompter.h"
#include "startup_settings.h"
#include "tool_table.h"

namespace wz {

namespace {

// The old design stays in the undo snapshot, so Undo brings it back whole.
void newDesign(CommandContext& c) {
  // When offerToSave returns false, nothing is changed and no undo snapshot is taken.
  if (!offerToSave(c, QCoreApplication::translate("wz::Commands", "About to clear the screen!"),
                   MsgIcon::Critical))
    return;
  // The snapshot comes before the size prompt and the reset, so it holds the design exactly as it
  // was.
  c.editor.StoreUndo();
  c.shell.askNewDesignSize();
  applyStartupSettings(c);
  loadDefaultPalette(c.places.defaultPaletteToRead());
  // The window stays disabled while the design is cleared; without a window this step is skipped.
  if (c.window) c.window->setEnabled(false);
  clearDesign(c);
  c.reminder.restart();
  // Nothing from the old design is left to paste.
  c.editor.tools.bSomething_To_Paste = false;
  if (c.window) c.window->setEnabled(true);
}

}  // namespace

void applyStartupSettings(CommandContext& c) {
  const StartupSettings s = readStartupSettings();
  c.editor.doc.GridColour = s.gridColour;
  c.state.ReminderOn = s.reminderOn;
  if (platform::Band* edit = c.bar.band("popEdit"))
    if (platform::Tool* remind = edit->tool("btnRemind")) remind->setChecked(s.reminderOn);
}

void clearDesign(CommandContext& c) {
  c.shell.selectTool(editor::FullTool);
  editor::resetDesign(c.editor.doc, c.editor.tools);
  // The name is set after resetDesign, so the reset cannot replace it.
  c.editor.doc.CurrentFileName = QStringLiteral("Noname.Chart");
  c.shell.goHome();
}

void registerFileCommands(CommandRegistry& r) {
  r.add("mnuNew", [](CommandContext& c, const QString&) { newDesign(c); });
  r.add("exit", [](CommandContext& c, const QString&) { c.shell.closeWindow(); });
}

}  // namespace wz
