// The palette and help commands that need no part still to come.
#include "app_state.h"
#include "command_dispatch.h"
#include "palette_file.h"

namespace wz {

bool paletteCommands(CommandContext& c, const QString& name) {
  if (name == "mnuSavePalDef") {
    savePaletteFile(c.state.AppDir + DefaultPaletteFile);
    return true;
  }
  return false;
}

bool helpCommands(CommandContext& c, const QString& name) {
  if (name == "miHContents") {
    CommandContext::run(c.showHelp);
    return true;
  }
  return false;
}

}  // namespace wz
