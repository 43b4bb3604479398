// Palette and help commands.
#include "app_state.h"
#include "command_registry.h"
#include "palette_file.h"

namespace wz {

void registerPaletteAndHelpCommands(CommandRegistry& r) {
  r.add("mnuSavePalDef", [](CommandContext& c, const QString&) {
    savePaletteFile(c.state.AppDir + DefaultPaletteFile);
  });
  r.add("miHContents", [](CommandContext& c, const QString&) { c.shell.showHelp(); });
}

}  // namespace wz
