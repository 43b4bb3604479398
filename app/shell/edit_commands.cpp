// Edit commands that need no other part: the view to the clipboard.
#include <QApplication>
#include <QClipboard>

#include "command_dispatch.h"
#include "design_view.h"

namespace wz {

bool editCommands(CommandContext& c, const QString& name) {
  if (name == "mnuCopy") {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    if (c.view) clipboard->setImage(c.view->image());
    return true;
  }
  return false;
}

}  // namespace wz
