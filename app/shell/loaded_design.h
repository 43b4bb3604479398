// What every way of reading a whole design in (a chart, an old-format
// pattern, an Open Cross-Stitch file) shows afterwards.
#pragma once

#include "command_context.h"

namespace wz {

// After a design has been read in: thread 1 current, the cloth, the view
// laid out and drawn, the cloth-count check mark, no paste brush, the
// current thread in the status band.
void showLoadedDesign(CommandContext& c);

}  // namespace wz
