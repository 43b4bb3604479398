/*
 * Keeps one process-wide file dialog service and forwards each request to it, answering nothing
 * while none is installed.
 */
#include "platform/file_dialog.h"

namespace platform {

namespace {

FileDialogService& service() {
  static FileDialogService s;
  return s;
}

}  // namespace

void setFileDialogService(FileDialogService s) { service() = std::move(s); }

std::optional<FileDialogResult> showFileDialog(const FileDialogRequest& request) {
  if (!service()) return std::nullopt;
  return service()(request);
}

}  // namespace platform
