// GetRich: text typed in the platform's text editor window, stitched into
// the grid from its top-left corner.
#pragma once

#include <cstdint>

#include "platform/text_editor.h"

namespace wz::engine {

// Asks for a text area of the design's size; every pure black pixel of the
// picture that lies inside the design becomes a full stitch of `colour`.
// 1 when the user pressed OK, 0 when cancelled or when the picture is not
// the size it claims (the grid is then untouched).
int16_t getRich(int16_t colour);

// The stitching step alone.
void stitchBlackPixels(const platform::TextEditorImage& image, int16_t colour);

}  // namespace wz::engine
