/*
 * Keeps one process-wide editor service; showTextEditor forwards each request to it and gives no
 * image while the service is empty.
 */
#include "platform/text_editor.h"

namespace platform {

namespace {

TextEditorService& service() {
  static TextEditorService s;
  return s;
}

}  // namespace

void setTextEditorService(TextEditorService s) { service() = std::move(s); }

std::optional<TextEditorImage> showTextEditor(const TextEditorRequest& request) {
  if (!service()) return std::nullopt;
  return service()(request);
}

}  // namespace platform
