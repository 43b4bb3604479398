// The current thread in the status band's `threadname` field.
#pragma once

#include <QString>

namespace platform {
class ActionBar;
}

namespace wz {

struct CommandContext;

void ShowThreadName(platform::ActionBar& bar, const QString& text);
// The progress strip reset, then number and name of the current thread.
void ShowCurrentThread(CommandContext& c);

}  // namespace wz
