// The Edit menu's moves of the whole design: auto centre, move to the top
// left, and crop to the used area (which offers a bookmark first).
#include <QCoreApplication>

#include "command_registry.h"
#include "design_moves.h"
#include "editor.h"
#include "grid.h"
#include "history.h"
#include "prompter.h"

namespace wz {

namespace {

// What Undo can do for a crop depends on how many levels it keeps.
QString cropQuestion(int undoLevels) {
  const QString reach =
      undoLevels > 1
          ? QCoreApplication::translate(
                "wz::Commands",
                "Cropping the design can be undone while it is among the last %1 changes.\n")
                .arg(undoLevels)
          : QCoreApplication::translate(
                "wz::Commands", "Cropping the design can be undone only until the next change.\n");
  return reach + QCoreApplication::translate("wz::Commands",
                                             "Would you like to record a bookmark at this point?");
}

void autoCentre(CommandContext& c) { editor::AutoCentre(c.editor); }

void moveToTopLeft(CommandContext& c) { editor::MoveToTopLeft(c.editor); }

// Undo brings the size back with the cells, but a bookmark is still offered
// as it always was; recording one does not stand in for the crop.
void crop(CommandContext& c) {
  if (!editor::MoveToTopLeft(c.editor)) return;
  if (prompter().message(cropQuestion(c.editor.undoLevels()), DefaultTitle, MsgIcon::Question,
                         MsgButtons::YesNo) == MsgAnswer::Yes)
    RecordBookmark(c);
  if (const auto size = editor::croppedSize(c.editor.doc)) design::grid().setSize(size->x, size->y);
}

}  // namespace

void registerDesignMoveCommands(CommandRegistry& r) {
  r.add("mnuAutocentre", [](CommandContext& c, const QString&) { autoCentre(c); });
  r.add("mnuAutoHome", [](CommandContext& c, const QString&) { moveToTopLeft(c); });
  r.add("mnuCrop", [](CommandContext& c, const QString&) { crop(c); });
}

}  // namespace wz
