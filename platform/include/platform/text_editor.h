// The text editor window (the engine's GetRich) as a service the program
// provides, like the file dialogs: the engine asks for typed text as a
// picture, but draws no window of its own. Without a service every request
// is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

struct TextEditorRequest {
  int width = 0;  // the text area wanted, in pixels (one pixel a design cell)
  int height = 0;
};

// The typed text as drawn in the editor's text area: no caret, no selection
// highlight, glyph edges not smoothed. Pixels row by row, 0x00BBGGRR.
struct TextEditorImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;

  uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + x]; }
};

// Nothing when the user cancels.
using TextEditorService =
    std::function<std::optional<TextEditorImage>(const TextEditorRequest& request)>;

void setTextEditorService(TextEditorService service);
// Nothing when cancelled or when no service is installed.
std::optional<TextEditorImage> showTextEditor(const TextEditorRequest& request);

}  // namespace platform
