// Every drawing tool once: its number, the command that chooses it, its
// cursor file, its mode text and the object that handles it.
#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace wz::editor {

class Editor;
class Tool;

enum ToolNumber {
  FullTool = 0,
  HalfTopRightTool = 1,
  HalfLowerRightTool = 2,
  HalfTopLeftTool = 3,
  HalfLowerLeftTool = 4,
  BackStitchTool = 5,
  RectangleTool = 6,
  CircleTool = 7,
  FloodFillTool = 8,
  SelectAreaTool = 9,
  PasteTool = 10,
  LineTool = 12,
  KnotTool = 13,
  OutlineTool = 14,
  EyedropperTool = 16,
  BeadTool = 17,
};

struct ToolInfo {
  int number;
  const char* command;   // the tool-bar command that chooses it
  const char* cursor;    // cursor file in the program's folder
  int modeMessage;       // the numbered message shown as the mode text, or 0
  const char* modeText;  // the mode text when no message gives one, in context wz::editor::Tools
  std::unique_ptr<Tool> (*make)(Editor&);  // nullptr: chosen, but handled elsewhere
};

const std::vector<ToolInfo>& toolTable();
// nullptr for a number or command no tool has.
const ToolInfo* toolInfo(int number);
const ToolInfo* toolForCommand(const QString& command);

// The factories of the tool objects.
std::unique_ptr<Tool> makeStitchTool(Editor&);
std::unique_ptr<Tool> makeBackStitchTool(Editor&);
std::unique_ptr<Tool> makeRectangleTool(Editor&);
std::unique_ptr<Tool> makeCircleTool(Editor&);
std::unique_ptr<Tool> makeFloodFillTool(Editor&);
std::unique_ptr<Tool> makeLineTool(Editor&);
std::unique_ptr<Tool> makeKnotTool(Editor&);
std::unique_ptr<Tool> makeBeadTool(Editor&);
std::unique_ptr<Tool> makeOutlineTool(Editor&);
std::unique_ptr<Tool> makeEyedropperTool(Editor&);
std::unique_ptr<Tool> makeSelectAreaTool(Editor&);
std::unique_ptr<Tool> makePasteTool(Editor&);

}  // namespace wz::editor
