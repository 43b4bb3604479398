#include "loaded_design.h"

#include "command_dispatch.h"
#include "editor.h"
#include "palette.h"

namespace wz {

namespace {

QString clothSize(float holesPerInch) {
  return QStringLiteral("mnu") + QString::number(int(holesPerInch));
}

}  // namespace

void showLoadedDesign(CommandContext& c) {
  c.editor.tools.CurrentColour = 1;
  c.shell.changeCloth(design::palette().clothColour(), c.editor.view.ClothStyle);
  c.shell.LayoutDesignView();
  c.shell.RedrawDesign();
  do_sizes(c.bar, clothSize(c.editor.doc.HolesPerInch));
  c.editor.tools.bSomething_To_Paste = false;
  c.shell.showCurrentThread();
}

}  // namespace wz
