/*
 * Writes the current thread's number and name into the status band's threadname field, after
 * resetting the progress strip and running palette::keepCurrentInPalette on the tools; a missing
 * band or field only skips the caption, and the bar is still refreshed.
 */
#include "thread_status.h"

#include "action_bar.h"
#include "command_context.h"
#include "editor.h"
#include "palette.h"
#include "palette_entry.h"
#include "shell_services.h"

namespace wz {

void ShowThreadName(platform::ActionBar& bar, const QString& text) {
  if (platform::Band* status = bar.band(QStringLiteral("bndStatus")))
    if (platform::Tool* field = status->tool(QStringLiteral("threadname"))) field->setCaption(text);
  bar.refresh();
}

void ShowCurrentThread(CommandContext& c) {
  resetProgress(c.guide);
  palette::keepCurrentInPalette(c.editor.tools);
  ShowThreadName(c.bar, palette::threadNumberAndName(c.editor.tools.CurrentColour));
}

}  // namespace wz
