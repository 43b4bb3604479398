#include "loaded_design.h"

#include "editor.h"
#include "shell_services.h"

namespace wz {

void showLoadedDesign(CommandContext& c) {
  c.editor.tools.CurrentColour = 1;
  c.editor.tools.bSomething_To_Paste = false;
  // The progress of the load is over.
  resetProgress(c.guide);
}

}  // namespace wz
