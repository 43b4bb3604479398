// The current drawing tool with its cursor, the check marks of the tools
// menu, and the two texts of the status band.
#pragma once

#include <QString>

class QWidget;

namespace platform {
class ActionBar;
}

namespace wz {

namespace editor {
class Editor;
}

// The cursor file of a tool number; empty for numbers with no tool.
QString cursorFileOf(int tool);

// CurrentTool := tool; the design view's cursor from appDir + its cursor
// file (an empty cursor when the file cannot be read).
void SelectTool(editor::Editor& editor, const QString& appDir, QWidget* designView, int tool);

// Unchecks every tool of `band`, then checks the tools named `name` there.
void checkOnly(platform::ActionBar& bar, const QString& band, const QString& name);
inline void do_tools(platform::ActionBar& bar, const QString& name) {
  checkOnly(bar, "popTools", name);
}

void ShowModeText(platform::ActionBar& bar, const QString& text);
void ShowInfoText(platform::ActionBar& bar, const QString& text);

}  // namespace wz
