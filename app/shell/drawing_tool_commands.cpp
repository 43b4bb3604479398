// The drawing tools: each sets the tool number, maybe the shape mode and the
// mode text, and checks its entry in the tools menu.
#include <QHash>

#include "action_bar.h"
#include "app_state.h"
#include "command_dispatch.h"
#include "design_view.h"
#include "message_file.h"
#include "tool_selection.h"

namespace wz {

namespace {

constexpr int Unchanged = -1, NoText = -1;

struct DrawingTool {
  int tool;
  int shapeMode;       // Unchanged, or the new ShapeMode
  int modeMessage;     // NoText, or the message shown as the mode text
  const char* checks;  // the entry of the tools menu that gets the check mark
};

const QHash<QString, DrawingTool>& drawingTools() {
  static const QHash<QString, DrawingTool> table = {
      {"btnFull", {0, Unchanged, 19, "btnFull"}},
      {"btnHalfTR", {1, Unchanged, 26, "btnHalfTR"}},
      {"btnHalfLR", {2, Unchanged, 26, "btnHalfLR"}},
      {"btnHalfTL", {3, Unchanged, 26, "btnHalfTL"}},
      {"btnHalf1", {4, Unchanged, 26, "btnHalf1"}},
      {"btnBack", {5, Unchanged, 21, "btnBack"}},
      {"btnRect", {6, 0, 24, "btnRect"}},
      {"mnuFilledRect", {6, 0, 24, "btnRect"}},
      {"mnuHollowRect", {6, 1, 24, "btnRect"}},
      {"mnuBeadRect", {6, 2, 24, "btnRect"}},
      {"mnuBackRect", {6, 3, 24, "btnRect"}},
      {"btnCirc", {7, 0, 22, "btnCirc"}},
      {"mnuFilledCircles", {7, 0, 22, "btnCirc"}},
      {"mnuHollowCircles", {7, 1, 22, "btnCirc"}},
      {"mnuBackCircles", {7, 3, 22, "btnCirc"}},
      {"btnFill", {8, Unchanged, 23, "btnFill"}},
      {"btnSelect", {9, Unchanged, 25, "btnSelect"}},
      {"btnLines", {12, Unchanged, 175, "btnLines"}},
      {"btnKnots", {13, Unchanged, NoText, "btnKnots"}},
      {"btnAuto", {14, Unchanged, NoText, "btnAuto"}},
      {"mnuEyeDrop", {16, Unchanged, NoText, "mnuEyeDrop"}},
      {"btnBeads", {17, Unchanged, NoText, "btnBeads"}},
  };
  return table;
}

}  // namespace

bool drawingToolCommands(CommandContext& c, const QString& name) {
  const auto it = drawingTools().find(name);
  if (it == drawingTools().end()) return false;
  const DrawingTool& t = it.value();
  SelectTool(c.state, c.view, t.tool);
  if (t.shapeMode != Unchanged) c.state.ShapeMode = t.shapeMode;
  if (t.modeMessage != NoText) ShowModeText(c.bar, msg(t.modeMessage));
  do_tools(c.bar, QString::fromLatin1(t.checks));
  return true;
}

}  // namespace wz
