/*
 * Holds the table of drawing tools and two lookups into it, by tool number and by command name.
 * Each row pairs a tool number with a command name, a cursor file, a number, a mode text and the
 * factory that makes its Tool. Each lookup returns the first matching row, or nullptr when none
 * matches.
 */
#include "tool_table.h"

#include "tool.h"

namespace wz::editor {

const std::vector<ToolInfo>& toolTable() {
  // A function-local static, built once on the first call, so pointers into it stay valid for the
  // rest of the program.
  static const std::vector<ToolInfo> table = {
      {FullTool, "btnFull", "draw.cur", 19, "", makeStitchTool},
      {HalfTopRightTool, "btnHalfTR", "topr.cur", 26, "", makeStitchTool},
      {HalfLowerRightTool, "btnHalfLR", "botr.cur", 26, "", makeStitchTool},
      {HalfTopLeftTool, "btnHalfTL", "topl.cur", 26, "", makeStitchTool},
      {HalfLowerLeftTool, "btnHalf1", "botl.cur", 26, "", makeStitchTool},
      {BackStitchTool, "btnBack", "draw.cur", 21, "", makeBackStitchTool},
      {RectangleTool, "btnRect", "rect.cur", 24, "", makeRectangleTool},
      {CircleTool, "btnCirc", "circ.cur", 22, "", makeCircleTool},
      {FloodFillTool, "btnFill", "fill.cur", 23, "", makeFloodFillTool},
      {SelectAreaTool, "btnSelect", "select.cur", 25, "", makeSelectAreaTool},
      {PasteTool, "btnPaste", "paste.cur", 20, "", makePasteTool},
      {LineTool, "btnLines", "draw.cur", 175, "", makeLineTool},
      {KnotTool, "btnKnots", "knot.cur", 0,
       QT_TRANSLATE_NOOP("wz::editor::Tools", "MODE: French Knots"), makeKnotTool},
      {OutlineTool, "btnAuto", "magic.cur", 0,
       QT_TRANSLATE_NOOP("wz::editor::Tools", "MODE: Automatic Outline"), makeOutlineTool},
      {EyedropperTool, "mnuEyeDrop", "eyedrop.cur", 0,
       QT_TRANSLATE_NOOP("wz::editor::Tools", "MODE: EyeDropper"), makeEyedropperTool},
      {BeadTool, "btnBeads", "draw.cur", 0, QT_TRANSLATE_NOOP("wz::editor::Tools", "MODE: Beads"),
       makeBeadTool},
  };
  return table;
}

// Callers must check for nullptr, which any unknown number gets.
const ToolInfo* toolInfo(int number) {
  for (const ToolInfo& t : toolTable())
    if (t.number == number) return &t;
  return nullptr;
}

const ToolInfo* toolForCommand(const QString& command) {
  // An exact, case-sensitive match of the whole command name.
  for (const ToolInfo& t : toolTable())
    if (command == QLatin1String(t.command)) return &t;
  return nullptr;
}

}  // namespace wz::editor
