// View styles, cloth styles and colour, cloth counts, grid and grid colour.
#include <QHash>

#include "action_bar.h"
#include "app_state.h"
#include "colour_chooser.h"
#include "command_dispatch.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "message_file.h"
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

void anyClothCount(CommandContext& c) {
  const std::optional<QString> answer =
      prompter().input(msg(29) + QStringLiteral("\n\n") + msg(115), msg(35));
  const double count = answer ? settings::decimalValue(*answer) : 0;
  if (count > 0 && count < 200)
    c.state.HolesPerInch = static_cast<float>(count);
  else
    showMessage(messages().joined({32, 33, 34}), MsgIcon::None, msg(35));
  CommandContext::run(c.drawRulers);
  do_sizes(c.bar, QStringLiteral("mnuAny"));
}

bool colourCommands(CommandContext& c, const QString& name) {
  if (name == "mnuColour") {
    CommandContext::run(c.storeUndo);
    if (const auto colour = chooseColour(c, eng::GetPalColor(eng::v16(0)), true)) {
      eng::SetPalColor(eng::v16(0), eng::v32(*colour));
      if (c.changeCloth) c.changeCloth(*colour, c.state.ClothStyle);
      CommandContext::run(c.redrawDesign);
    }
    return true;
  }
  if (name == "mnuGridColour") {
    CommandContext::run(c.storeUndo);
    if (const auto colour = chooseColour(c, c.state.GridColour, false)) {
      c.state.GridColour = *colour;
      eng::setSetting(settings::GridColour, QString::number(*colour));
      CommandContext::run(c.redrawDesign);
    }
    return true;
  }
  return false;
}

}  // namespace

void Do_Views(CommandContext& c, const QString& tool, bool draw) {
  checkOnly(c.bar, QStringLiteral("bndView"), tool);
  if (draw) CommandContext::run(c.redrawDesign);
}

void do_sizes(platform::ActionBar& bar, const QString& tool) {
  checkOnly(bar, QStringLiteral("popCloth"), tool);
}

bool viewCommands(CommandContext& c, const QString& name) {
  if (const int style = int(ViewStyles.indexOf(name)); style >= 0) {
    c.state.ViewMode = style;
    Do_Views(c, name, true);
  } else if (const int cloth = int(ClothStyles.indexOf(name)); cloth >= 0) {
    c.state.ViewMode = 4;
    c.state.ClothStyle = static_cast<int16_t>(cloth);
    if (c.changeCloth) c.changeCloth(eng::GetPalColor(eng::v16(0)), cloth);
    Do_Views(c, QStringLiteral("btnStitchedView"), true);
  } else if (clothCounts().contains(name)) {
    c.state.HolesPerInch = clothCounts().value(name);
    CommandContext::run(c.drawRulers);
    do_sizes(c.bar, name);
  } else if (name == "mnuAny") {
    anyClothCount(c);
  } else if (name == "mnuGrid") {
    c.state.bShowGrid = !c.state.bShowGrid;
    if (platform::Band* view = c.bar.band("popView"))
      if (platform::Tool* grid = view->tool("mnuGrid")) grid->setChecked(c.state.bShowGrid);
    CommandContext::run(c.redrawDesign);
  } else if (name == "mnuRefresh") {
    CommandContext::run(c.redrawDesign);
  } else {
    return colourCommands(c, name);
  }
  return true;
}

}  // namespace wz
