// Motifs and text: saving the paste brush as a motif file, loading one into
// it, and writing text into it; a new brush arms the paste tool.
#include "command_context.h"
#include "command_registry.h"
#include "editor.h"
#include "motif_commands.h"
#include "paste_arming.h"

namespace wz {

namespace {

// The preview's snapshot is taken after the threads a motif brought were
// added, so Undo after the paste keeps them.
void armNewBrush(CommandContext& c) { armPasteTool(c); }

}  // namespace

void registerMotifCommands(CommandRegistry& r) {
  r.add("mnuSaveMotif", [](CommandContext& c, const QString&) {
    motifs::saveMotif(c.editor, c.chooser, c.window);
  });
  r.add("mnuLoadMotif", [](CommandContext& c, const QString&) {
    if (motifs::loadMotif(c.editor, c.chooser, c.window)) armNewBrush(c);
  });
  r.add("btnText", [](CommandContext& c, const QString&) {
    if (motifs::textMotif(c.editor, c.window)) armNewBrush(c);
  });
}

}  // namespace wz
