// Edit commands: removing every backstitch, the view to the clipboard or a
// picture file.
#include <QApplication>
#include <QClipboard>

#include "command_registry.h"
#include "design_view.h"
#include "editor.h"

namespace wz {

void registerEditCommands(CommandRegistry& r) {
  r.add("mnuNoBackStitch", [](CommandContext& c, const QString&) {
    c.editor.StoreUndo();
    c.editor.doc.DesignBackStitches.eraseAll();
    c.editor.doc.collectionsReplaced();
  });
  r.add("mnuCopy", [](CommandContext& c, const QString&) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    if (c.view) clipboard->setImage(c.view->image());
  });
}

}  // namespace wz
