// The print studio's two commands: the whole used design, or the area
// selected in the view.
#include <QGuiApplication>
#include <QScreen>
#include <optional>

#include "app_state.h"
#include "area_copy_paste.h"
#include "command_registry.h"
#include "design_view.h"
#include "editor.h"
#include "key_entries.h"
#include "print_design.h"
#include "print_studio.h"
#include "prompter.h"
#include "tool_icons.h"
#include "tool_table.h"

namespace wz {

namespace {

const char* const StyleTools[] = {"btnColourBlock", "btnBlackSymbols", "btnColourSymbols",
                                  "btnSymbolsOnColour", "btnStitchedView"};

// A footer typed in the studio belongs to the design: a real change of it
// is a change of the design, with its own undo snapshot, so that Undo of an
// earlier change does not take it back too.
void takeFooters(editor::Editor& e, const print::PageText& f) {
  editor::Document& doc = e.doc;
  if (f.left == doc.FooterCredit && f.centre == doc.FooterMaker && f.right == doc.FooterPage)
    return;
  e.StoreUndo();
  doc.FooterCredit = f.left;
  doc.FooterMaker = f.centre;
  doc.FooterPage = f.right;
}

void showPrintStudio(CommandContext& c, std::optional<print::PrintArea> area) {
  editor::Document& doc = c.editor.doc;
  if (area)
    c.editor.areaRect = {int16_t(area->left), int16_t(area->top), int16_t(area->right),
                         int16_t(area->bottom)};
  const print::DesignChartSource source(doc.DesignBackStitches, doc.DesignFrenchKnots);
  print::StudioDesign design =
      studioDesign(doc, source, area, c.editor.view.ClothStyle, c.state.SymbolFontName);
  for (const char* tool : StyleTools) design.stylePictures.push_back(toolIcon(tool));
  print::PrintStudio studio(std::move(design), c.window);
  // Without a window manager "maximised" means nothing: fill the screen anyway.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    studio.setGeometry(screen->availableGeometry());
  studio.setWindowState(Qt::WindowMaximized);
  prompter().showModal(studio);
  takeFooters(c.editor, studio.footers());
}

}  // namespace

void registerPrintCommands(CommandRegistry& r) {
  r.add("btnPrint",
        [](CommandContext& c, const QString&) { showPrintStudio(c, usedPrintArea(c.editor.doc)); });
  r.add("mnuPrintArea", [](CommandContext& c, const QString&) {
    if (c.view) c.view->setRubberBand({});
    c.editor.selection.bNothingHappened = false;
    const editor::GridArea s = editor::selectedArea(c.editor);
    showPrintStudio(c, print::selectionPrintArea(s.L, s.T, s.R, s.B));
    c.shell.selectTool(editor::FullTool);
    c.shell.RedrawDesign();
  });
}

}  // namespace wz
