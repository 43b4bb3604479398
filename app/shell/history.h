// Redo, bookmarks and the bookmark reminder, for the main window.
#pragma once

#include "command_context.h"

namespace platform {
class ActionBar;
}

namespace wz {

// Saves the design to this minute's bookmark; false when it could not.
bool RecordBookmark(CommandContext& c);
// One "tiBmk" entry per bookmark chart, rebuilt whenever a band opens.
void rebuildBookmarkMenu(platform::ActionBar& bar, const DataPlaces& places);
// The check run on every move over the horizontal ruler.
void checkReminder(CommandContext& c);
void disableRedo(platform::ActionBar& bar);
// The stored "Undo Levels", held to 1..100; 1 when absent or unreadable.
int storedUndoLevels();

}  // namespace wz
