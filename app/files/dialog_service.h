// The program's file dialogs behind the engine's dialog requests: Qt's
// dialog with the preview beside it, run through the prompter seam.
#pragma once

namespace wz {

void installFileDialogService();

}  // namespace wz
