// View styles, cloth styles and colour, cloth counts, grid and grid colour.
#include <QHash>

#include "action_bar.h"
#include "app_state.h"
#include "colour_chooser.h"
#include "command_dispatch.h"
#include "command_registry.h"
#include "design_engine.h"
#include "editor.h"
#include "engine.h"
#include "engine_text.h"
#include "message_file.h"
#include "palette.h"
#include "prompter.h"
#include "settings_names.h"
#include "tool_selection.h"

namespace wz {

namespace {

const QHash<QString, float>& clothCounts() {
  static const QHash<QString, float> counts = {
      {"mnu5", 5},      {"mnu6", 6},   {"mnu8", 8},   {"mnu10", 10}, {"mnu11", 11}, {"mnu12", 12},
      {"mnu13", 13.5f}, {"mnu14", 14}, {"mnu16", 16}, {"mnu18", 18}, {"mnu20", 20}, {"mnu22", 22},
      {"mnu24", 24},    {"mnu26", 26}, {"mnu28", 28}, {"mnu40", 40}, {"mnu60", 60}};
  return counts;
}

const QStringList ViewStyles = {"btnColourBlock", "btnBlackSymbols", "btnColourSymbols",
                                "btnSymbolsOnColour"};
const QStringList ClothStyles = {"mnuAida", "mnuEvenWeave", "mnuTapestry"};

// The colour chooser, modal; the chosen colour, or nothing when cancelled.
std::optional<int32_t> chooseColour(CommandContext& c, int32_t colour, bool showCloth) {
  ColourChooser chooser(c.window);
  chooser.setColor(colour);
  chooser.ShowCloth = showCloth;
  prompter().showModal(chooser);
  if (!chooser.Result) return std::nullopt;
  return chooser.Color();
}

// The count is saved with the chart and kept in the undo snapshot: a change
// of it is a step of its own, so that Undo of a later change keeps it.
void setClothCount(CommandContext& c, float count) {
  if (count == c.editor.doc.HolesPerInch) return;
  c.editor.StoreUndo();
  c.editor.doc.HolesPerInch = count;
}

// Cancel changes nothing; a rejected answer is reported and the tick stays
// on the count in use.
void anyClothCount(CommandContext& c) {
  const std::optional<QString> answer =
      prompter().input(msg(29) + QStringLiteral("\n\n") + msg(115), msg(35));
  if (!answer) return;
  // Checked as it is kept: a number just below 200 may round up to it.
  const auto count = static_cast<float>(settings::decimalValue(*answer));
  if (count > 0 && count < 200)
    setClothCount(c, count);
  else
    showMessage(messages().joined({32, 33, 34}), MsgIcon::None, msg(35));
  do_sizes(c.bar, clothCountEntry(c.editor.doc.HolesPerInch));
}

// The colour chooser's commands take their undo snapshot only when OK
// changes something, so Cancel keeps the previous change undoable.
void clothColour(CommandContext& c) {
  const int32_t now = design::palette().clothColour();
  const auto colour = chooseColour(c, now, true);
  if (!colour || *colour == now) return;
  c.editor.StoreUndo();
  c.editor.doc.setClothColour(*colour);
}

void gridColour(CommandContext& c) {
  const auto colour = chooseColour(c, c.editor.doc.GridColour, false);
  if (!colour || *colour == c.editor.doc.GridColour) return;
  c.editor.StoreUndo();
  c.editor.doc.GridColour = *colour;
  settings::write(settings::GridColour, QString::number(*colour));
}

}  // namespace

QString clothCountEntry(float count) {
  for (auto it = clothCounts().cbegin(); it != clothCounts().cend(); ++it)
    if (it.value() == count) return it.key();
  return QStringLiteral("mnuAny");
}

void Do_Views(CommandContext& c, const QString& tool, bool draw) {
  checkViewStyle(c.bar, tool);
  if (draw) c.shell.RedrawDesign();
}

// Only the cloth counts carry ticks; "Colour..." is a command.
void do_sizes(platform::ActionBar& bar, const QString& tool) {
  static const QStringList counts = clothCounts().keys() << QStringLiteral("mnuAny");
  checkOneOf(bar, QStringLiteral("popCloth"), counts, tool);
}

void registerViewCommands(CommandRegistry& r) {
  r.add(ViewStyles, [](CommandContext& c, const QString& name) {
    c.editor.view.ViewMode = int(ViewStyles.indexOf(name));
    Do_Views(c, name, true);
  });
  r.add(ClothStyles, [](CommandContext& c, const QString& name) {
    const int cloth = int(ClothStyles.indexOf(name));
    c.editor.view.ViewMode = int(eng::ViewStyle::Stitched);
    c.editor.view.ClothStyle = static_cast<int16_t>(cloth);
    c.shell.changeCloth(design::palette().clothColour(), cloth);
    Do_Views(c, QStringLiteral("btnStitchedView"), true);
  });
  r.add(clothCounts().keys(), [](CommandContext& c, const QString& name) {
    setClothCount(c, clothCounts().value(name));
    do_sizes(c.bar, clothCountEntry(c.editor.doc.HolesPerInch));
  });
  r.add("mnuAny", [](CommandContext& c, const QString&) { anyClothCount(c); });
  r.add("mnuGrid", [](CommandContext& c, const QString&) {
    bool& show = c.editor.view.bShowGrid;
    show = !show;
    if (platform::Band* view = c.bar.band("popView"))
      if (platform::Tool* grid = view->tool("mnuGrid")) grid->setChecked(show);
    c.shell.RedrawDesign();
  });
  r.add("mnuRefresh", [](CommandContext& c, const QString&) { c.shell.RedrawDesign(); });
  r.add("mnuColour", [](CommandContext& c, const QString&) { clothColour(c); });
  r.add("mnuGridColour", [](CommandContext& c, const QString&) { gridColour(c); });
}

}  // namespace wz
