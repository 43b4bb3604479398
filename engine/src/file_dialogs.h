// The engine's file-name dialogs: ten fixed purposes (styles) for
// GetNewFileName, and a plain dialog with the caller's filter for
// GetFileName. The dialogs themselves are the platform's.
#pragma once

#include <optional>
#include <string>

#include "platform/file_dialog.h"

namespace wz::engine {

// The request for a style; nothing for a style the engine does not have.
std::optional<platform::FileDialogRequest> newFileNameRequest(int style);

// Copies `path` with its terminator into a buffer of `capacity` bytes;
// false (buffer untouched) when it does not fit whole.
bool copyPath(const std::string& path, char* buffer, int capacity);

}  // namespace wz::engine
