// File commands: new design, save, recent charts, exit; and ClearDesign.
#include "action_bar.h"
#include "app_state.h"
#include "command_dispatch.h"
#include "design_view.h"
#include "engine.h"
#include "message_file.h"
#include "palette_file.h"
#include "prompter.h"
#include "startup_settings.h"
#include "tool_selection.h"

namespace wz {

namespace {

void newDesign(CommandContext& c) {
  if (c.state.ChartDirty != 0) {
    const MsgAnswer a = prompter().message(messages().joined({49, 50}),
                                           QStringLiteral("About to clear the screen!"),
                                           MsgIcon::Critical, MsgButtons::YesNo);
    if (a == MsgAnswer::Yes && c.saveDesign) c.saveDesign(false, {});
  }
  CommandContext::run(c.newDesignSize);
  applyStartupSettings(c.state, c.bar);
  loadPaletteFile(c.state.AppDir + DefaultPaletteFile);
  if (c.window) c.window->setEnabled(false);
  clearDesign(c);
  c.state.bSomething_To_Paste = false;
  CommandContext::run(c.layoutDesignView);
  CommandContext::run(c.redrawDesign);
  if (c.window) c.window->setEnabled(true);
}

void save(CommandContext& c) {
  if (!c.saveDesign) return;
  if (c.state.CurrentFileName.left(12).toUpper() == QStringLiteral("NONAME.CHART"))
    c.saveDesign(false, {});
  else
    c.saveDesign(true, c.state.CurrentFileName.trimmed());
}

// mnuPrev0 to mnuPrev5: the chart named by the entry's caption.
bool recentChart(CommandContext& c, const QString& name) {
  if (!name.startsWith(QStringLiteral("mnuPrev")) || name.size() != 8) return false;
  const QList<platform::Tool*> tools = c.bar.tools(name);
  const QString path = tools.isEmpty() ? QString() : tools.first()->caption();
  if (!path.isEmpty() && c.loadChart) c.loadChart(path);
  return true;
}

}  // namespace

void applyStartupSettings(AppState& state, platform::ActionBar& bar) {
  const StartupSettings s = readStartupSettings();
  state.GridColour = s.gridColour;
  state.ReminderOn = s.reminderOn;
  if (platform::Band* edit = bar.band("popEdit"))
    if (platform::Tool* remind = edit->tool("btnRemind")) remind->setChecked(s.reminderOn);
}

void clearDesign(CommandContext& c) {
  SelectTool(c.state, c.view, 0);
  do_tools(c.bar, QStringLiteral("btnFull"));
  eng::InitArray();
  c.state.setDefaultFooters();
  c.state.CurrentColour = 1;
  eng::InitArray();
  eng::ClearInUse();
  if (c.setChartCaption) c.setChartCaption(QStringLiteral("Noname.Chart"));
  CommandContext::run(c.home);  // the view back to the top-left corner
  c.state.ChartDirty = 0;
}

bool fileCommands(CommandContext& c, const QString& name) {
  if (name == "mnuNew") {
    newDesign(c);
  } else if (name == "saveas") {
    if (c.saveDesign) c.saveDesign(false, {});
  } else if (name == "save") {
    save(c);
  } else if (name == "exit") {
    CommandContext::run(c.closeWindow);
  } else {
    return recentChart(c, name);
  }
  return true;
}

}  // namespace wz
