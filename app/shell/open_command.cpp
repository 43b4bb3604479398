// The Open command: a chart, an old-format pattern or an Open Cross-Stitch
// file, told apart by content where the name does not say.
#include "chart_commands.h"
#include "chart_file.h"
#include "command_registry.h"
#include "file_chooser.h"
#include "message_file.h"
#include "oxs_commands.h"
#include "wzw_import.h"

namespace wz {

namespace {

void OpenChart(CommandContext& c) {
  if (!offerToSave(c, msg(51), MsgIcon::Critical)) return;
  const QString name = c.chooser.GetFile(c.window, 1);
  if (name.isEmpty()) return;
  // A chart saved without its extension, or renamed, is still a chart.
  if (hasChartSignature(name))
    LoadChart(c, name);
  else if (name.right(3).compare(QStringLiteral("WZW"), Qt::CaseInsensitive) == 0)
    ImportWZW(c, name);
  else if (isOxsFile(name))
    ImportOxs(c, name);
  else
    reportUnreadableChart({ChartProblem::NotAChart, 0, std::nullopt});
}

}  // namespace

void registerOpenCommand(CommandRegistry& r) {
  r.add("open", [](CommandContext& c, const QString&) { OpenChart(c); });
}

}  // namespace wz
