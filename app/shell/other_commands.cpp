// Palette files and help.
#include <QCoreApplication>

#include "about_box.h"
#include "app_state.h"
#include "chart_commands.h"
#include "command_dispatch.h"
#include "command_registry.h"
#include "data_places.h"
#include "editor.h"
#include "file_chooser.h"
#include "message_file.h"
#include "palette_file.h"

namespace wz {

namespace {

// The palette is chosen and read before the design is cleared, so a
// cancelled choice or a file without threads costs nothing; the design
// before the load stays in the undo snapshot.
void loadPalette(CommandContext& c) {
  // Only a ChartDirty of exactly 1 prompts; any other value goes straight to choosing the palette
  // file.
  if (c.editor.doc.ChartDirty == 1) {
    switch (prompter().message(
        QCoreApplication::translate("wz::Commands",
                                    "Loading another palette will erase the\ncurrent "
                                    "chart. Would you like to save your work first?"),
        DefaultTitle, MsgIcon::Question, MsgButtons::YesNoCancel)) {
      // Yes saves under the chart's current name first, and a save that does not succeed abandons
      // the load before anything is chosen.
      case MsgAnswer::Yes:
        if (!saveUnderItsName(c)) return;
        break;
      case MsgAnswer::No:
        break;
      // Cancel, or any other answer such as closing the box, leaves the design and palette
      // untouched.
      default:
        return;
    }
  }
  const QString name = c.chooser.GetFile(c.window, 5);
  if (name.isEmpty()) return;
  const PaletteContents palette = readPaletteFile(name);
  // A file with no threads is refused even when undamaged, and a damaged one even when it has
  // threads; both get the same message.
  if (palette.threads.empty() || palette.damaged) {
    showMessage(messages().joined({80, 81}), MsgIcon::None, msg(35));
    return;
  }
  c.editor.StoreUndo();
  clearDesign(c);
  // Whatever setPalette returns becomes the current colour, narrowed to int16_t.
  c.editor.tools.CurrentColour = static_cast<int16_t>(setPalette(palette));
}

void savePaletteAs(CommandContext& c) {
  const QString name = c.chooser.GetFile(c.window, 4);
  // Unlike the load, a cancelled choice here is reported with a message rather than ignored.
  if (name.isEmpty()) {
    showMessage(messages().joined({64, 67}), MsgIcon::None, msg(35));
    return;
  }
  if (!savePaletteFile(name)) showMessage(messages().joined({90, 91}), MsgIcon::None, msg(35));
}

}  // namespace

void registerPaletteAndHelpCommands(CommandRegistry& r) {
  r.add("mnuSavePalDef", [](CommandContext& c, const QString&) {
    // The default palette is written to its place without a chooser; a failed write gets the same
    // message as Save As.
    if (!savePaletteFile(c.places.defaultPaletteToWrite()))
      showMessage(messages().joined({90, 91}), MsgIcon::None, msg(35));
  });
  r.add("mnuLoadPal", [](CommandContext& c, const QString&) { loadPalette(c); });
  r.add("mnuSavePalAs", [](CommandContext& c, const QString&) { savePaletteAs(c); });
  r.add("miHContents", [](CommandContext& c, const QString&) { c.shell.showHelp(); });
  r.add("miHAbout", [](CommandContext& c, const QString&) {
    AboutBox box(c.window);
    prompter().showModal(box);
  });
}

}  // namespace wz
