// The system's open and save dialogs, as a service the program provides.
//
// The engine asks for file names on the program's behalf, but it draws no
// windows of its own: the program installs the dialog service at start-up,
// and the engine's requests go through it. Without a service every request
// is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct FileDialogRequest {
  enum class Preview { None, Clipboard, SelectedFile };
  bool save = false;
  std::string title;
  std::string filter;            // "Description|*.a;*.b|Description|*.c"
  std::string defaultExtension;  // without the dot; may be empty
  std::string initialDir;        // empty: the current folder
  std::string initialName;
  Preview preview = Preview::None;
  bool previewBox = false;  // the "Save Preview" box beside the preview
  int32_t owner = 0;        // the owning window's handle; 0 for the active window
};

struct FileDialogResult {
  std::string path;  // the file system's bytes
  bool previewTicked = false;
};

using FileDialogService =
    std::function<std::optional<FileDialogResult>(const FileDialogRequest& request)>;

void setFileDialogService(FileDialogService service);
// Nothing when cancelled or when no service is installed.
std::optional<FileDialogResult> showFileDialog(const FileDialogRequest& request);

}  // namespace platform
