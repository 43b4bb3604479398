// The current drawing tool with its cursor, the check marks of the tools
// menu, and the two texts of the status band.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class ActionBar;
}

namespace wz {

namespace editor {
class Editor;
}

// The cursor file of a tool number; empty for numbers with no tool.
QString cursorFileOf(int tool);

class DesignView;

// CurrentTool := tool; the design view's cursor from appDir + its cursor
// file (an empty cursor when the file cannot be read), read once the view
// shows.
void SelectTool(editor::Editor& editor, const QString& appDir, DesignView* designView, int tool);

// Unchecks every tool of `band`, then checks the tools named `name` there.
void checkOnly(platform::ActionBar& bar, const QString& band, const QString& name);
// The same among the tools of `band` named in `choices` only: the others
// get no check box.
void checkOneOf(platform::ActionBar& bar, const QString& band, const QStringList& choices,
                const QString& name);
// The current tool, ticked in the Tools menu and pressed in the tool bar.
void do_tools(platform::ActionBar& bar, const QString& name);
// The current view style, pressed in its tool bar and ticked in the Display
// menu.
void checkViewStyle(platform::ActionBar& bar, const QString& name);

void ShowModeText(platform::ActionBar& bar, const QString& text);
void ShowInfoText(platform::ActionBar& bar, const QString& text);

}  // namespace wz
