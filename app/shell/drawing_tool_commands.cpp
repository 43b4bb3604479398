// The drawing tools' commands: each makes its tool current; the rectangle
// and circle menus also set the shape mode.
#include "command_registry.h"
#include "editor.h"
#include "tool_table.h"

namespace wz {

namespace {

using namespace editor;

struct ShapeVariant {
  const char* command;
  int tool;
  int shapeMode;
};

constexpr ShapeVariant ShapeVariants[] = {
    {"btnRect", RectangleTool, Filled},
    {"mnuFilledRect", RectangleTool, Filled},
    {"mnuHollowRect", RectangleTool, Hollow},
    {"mnuBeadRect", RectangleTool, Beads},
    {"mnuBackRect", RectangleTool, BackStitchOutline},
    {"btnCirc", CircleTool, Filled},
    {"mnuFilledCircles", CircleTool, Filled},
    {"mnuHollowCircles", CircleTool, Hollow},
    {"mnuBackCircles", CircleTool, BackStitchOutline},
};

}  // namespace

void registerDrawingToolCommands(CommandRegistry& r) {
  for (const ShapeVariant& v : ShapeVariants) {
    r.add(v.command, [v](CommandContext& c, const QString&) {
      c.editor.tools.ShapeMode = v.shapeMode;
      c.shell.selectTool(v.tool);
    });
  }
  for (const ToolInfo& t : toolTable()) {
    // The paste tool is armed by its own command, which needs something to
    // paste; the others without an object are not available.
    if (!t.make || t.number == PasteTool || r.contains(t.command)) continue;
    r.add(t.command, [n = t.number](CommandContext& c, const QString&) { c.shell.selectTool(n); });
  }
}

}  // namespace wz
