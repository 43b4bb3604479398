#include "loaded_design.h"

#include "command_dispatch.h"
#include "design_engine.h"
#include "editor.h"

namespace wz {

namespace {

QString clothSize(float holesPerInch) {
  return QStringLiteral("mnu") + QString::number(int(holesPerInch));
}

}  // namespace

void showLoadedDesign(CommandContext& c) {
  c.editor.tools.CurrentColour = 1;
  c.shell.changeCloth(eng::palColor(0), c.editor.view.ClothStyle);
  c.shell.LayoutDesignView();
  c.shell.RedrawDesign();
  do_sizes(c.bar, clothSize(c.editor.doc.HolesPerInch));
  c.editor.tools.bSomething_To_Paste = false;
  c.shell.showCurrentThread();
}

}  // namespace wz
