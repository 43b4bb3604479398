// The area menu's commands on the selected area (copy, copy and paste, move,
// erase, the flips and turns, replacing a colour), and the motif menu's flips and turns of the
// area buffer.
#include <functional>

#include "area_copy_paste.h"
#include "command_registry.h"
#include "design_view.h"
#include "editor.h"
#include "message_file.h"
#include "palette_dialogs.h"
#include "paste_arming.h"
#include "prompter.h"
#include "tool_selection.h"
#include "tool_table.h"

namespace wz {

namespace {

using editor::AreaBuffer;
using editor::EraseParts;
using Transform = std::function<void(AreaBuffer&)>;

// What every area command does first: the selection's box leaves the view
// and the menu counts as used.
editor::GridArea takeSelection(CommandContext& c) {
  if (c.view) c.view->setRubberBand({});
  c.editor.selection.bNothingHappened = false;
  return editor::selectedArea(c.editor);
}

void backToFullStitches(CommandContext& c) { c.shell.selectTool(editor::FullTool); }

void copyArea(CommandContext& c) {
  takeSelection(c);
  editor::CopyArea(c.editor);
  c.shell.selectTool(editor::FullTool);
  ShowModeText(c.bar, msg(19));
  c.shell.RedrawDesign();
}

void copyTransformed(CommandContext& c, const Transform& transform) {
  takeSelection(c);
  editor::CopyArea(c.editor);
  if (transform) transform(c.editor.area);
  armPasteTool(c);
}

// The snapshot comes before the cut, and the paste that ends the move keeps
// it: Undo brings the area back whether or not the move was finished.
void moveArea(CommandContext& c) {
  const editor::GridArea area = takeSelection(c);
  c.editor.StoreUndo();
  editor::CopyArea(c.editor);
  editor::eraseArea(c.editor.doc, area, EraseParts::All);
  armPasteTool(c, editor::Editor::PasteUndo::KeepSnapshotOfCut);
}

// Erasing everything keeps the erased area in the buffer, ready to paste;
// erasing only backstitches or knots leaves nothing to paste.
void eraseArea(CommandContext& c, EraseParts parts) {
  const editor::GridArea area = takeSelection(c);
  if (parts == EraseParts::All)
    editor::CopyArea(c.editor);
  else
    c.editor.tools.bSomething_To_Paste = false;
  c.editor.StoreUndo();
  editor::eraseArea(c.editor.doc, area, parts);
  backToFullStitches(c);
}

// The dialog's area is the selection's cells; the replacement takes its own
// undo snapshot.
void replaceInArea(CommandContext& c) {
  const editor::GridArea a = takeSelection(c);
  if (a.R > a.L && a.B > a.T)
    searchAndReplace(c, ReplaceArea{float(a.L), float(a.R - 1), float(a.T), float(a.B - 1)});
  backToFullStitches(c);
}

void turnMotif(CommandContext& c, const Transform& transform) {
  if (!c.editor.tools.bSomething_To_Paste) {
    showMessage(msg(14));
    return;
  }
  transform(c.editor.area);
  armPasteTool(c);
}

Transform quarterTurns(int n) {
  return [n](AreaBuffer& b) {
    for (int k = 0; k < n; ++k) b.RotateBuffer90();
  };
}

// The flips and turns under their area-menu and motif-menu names.
struct NamedTransform {
  const char* areaCommand;
  const char* motifCommand;
  Transform transform;
};

const std::vector<NamedTransform>& transforms() {
  static const std::vector<NamedTransform> list = {
      {"mnuFlipMotifLR", "mnuFlipLR", [](AreaBuffer& b) { b.FlipBufferLeftRight(); }},
      {"mnuFlipMotifUD", "mnuFlipUD", [](AreaBuffer& b) { b.FlipBufferTopBottom(); }},
      {"mnuRotateArea45", "mnuRotateMot45", [](AreaBuffer& b) { b.RotateBuffer45(); }},
      {"mnuRotateArea90", "mnuRotateMot90", quarterTurns(1)},
      {"mnuRotateArea180", "mnuRotateMot180", quarterTurns(2)},
      {"mnuRotateArea270", "mnuRotateMot270", quarterTurns(3)},
  };
  return list;
}

}  // namespace

void registerAreaCommands(CommandRegistry& r) {
  r.add("mnuCopyArea", [](CommandContext& c, const QString&) { copyArea(c); });
  r.add("mnuCopyPaste", [](CommandContext& c, const QString&) { copyTransformed(c, {}); });
  r.add("mnuMoveArea", [](CommandContext& c, const QString&) { moveArea(c); });
  r.add("mnuEraseArea", [](CommandContext& c, const QString&) { eraseArea(c, EraseParts::All); });
  r.add("mnuEraseBSArea",
        [](CommandContext& c, const QString&) { eraseArea(c, EraseParts::BackStitches); });
  r.add("mnuEraseFKArea",
        [](CommandContext& c, const QString&) { eraseArea(c, EraseParts::Knots); });
  r.add("mnuAreaReplace", [](CommandContext& c, const QString&) { replaceInArea(c); });
  r.add("mnuNothing", [](CommandContext& c, const QString&) {
    takeSelection(c);
    backToFullStitches(c);
    c.shell.RedrawDesign();
  });
  for (const NamedTransform& t : transforms()) {
    const Transform transform = t.transform;
    r.add(t.areaCommand,
          [transform](CommandContext& c, const QString&) { copyTransformed(c, transform); });
    r.add(t.motifCommand,
          [transform](CommandContext& c, const QString&) { turnMotif(c, transform); });
  }
}

}  // namespace wz
