// Adding threads from the catalogues.
#include "command_registry.h"
#include "editor.h"
#include "prompter.h"
#include "thread_box.h"

namespace wz {

namespace {

// The snapshot comes first, so Undo takes back every thread the box adds.
void addThreads(CommandContext& c) {
  c.editor.StoreUndo();
  ThreadBox box(c.catalogues, c.places, c.window);
  prompter().showModal(box);
  if (box.lastAppended() > 0) c.editor.tools.CurrentColour = int16_t(box.lastAppended());
}

}  // namespace

void registerThreadCommands(CommandRegistry& r) {
  r.add("mnuNewThread", [](CommandContext& c, const QString&) { addThreads(c); });
}

}  // namespace wz
