// Exported file-name dialogs and the text editor window.
#include "file_dialogs.h"
#include "text_editor.h"
#include "wze32/wze32.h"

using namespace wz::engine;

// Returns the path's length without its terminator, or 0 when the style is unknown, the dialog
// gives no path, the path is empty, or it does not fit FileNameBufferSize. In every one of those
// cases *savePreview is left unwritten.
int32_t GetNewFileName(int32_t* owner, char* buffer, const char* initialDir, int32_t* style,
                       int32_t* savePreview) {
  std::optional<platform::FileDialogRequest> request = newFileNameRequest(*style);
  if (!request) return 0;
  request->owner = *owner;
  if (initialDir) request->initialDir = initialDir;
  const auto result = platform::showFileDialog(*request);
  // A name longer than the buffer is refused rather than cut to another name.
  if (!result || result->path.empty() || !copyPath(result->path, buffer, wze32::FileNameBufferSize))
    return 0;
  *savePreview = result->previewTicked ? 1 : 0;
  return static_cast<int32_t>(result->path.size());
}

void GetFileName(char* buffer, const char* filter, int16_t* length, int16_t* save) {
  *length = 0;
  platform::FileDialogRequest request;
  request.save = *save != 0;
  request.title = request.save ? "Save As" : "Open";
  request.filter = filter ? filter : "";
  // The buffer's current text is offered as the initial name. It is overwritten only when the
  // chosen path fits whole.
  request.initialName = buffer;
  const auto result = platform::showFileDialog(request);
  if (!result || result->path.empty() || !copyPath(result->path, buffer, wze32::FileNameBufferSize))
    return;
  *length = static_cast<int16_t>(result->path.size());
}

int16_t GetRich(int16_t* colour) { return getRich(*colour); }
