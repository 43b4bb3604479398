// Old-format patterns (.WZW) opened as new, unnamed designs: the cells and
// their cell-edge backstitch marks are copied, and the palette, of which the
// file kept only thread numbers and symbols, is rebuilt from the catalogue
// of the maker the user names in frmWZW.
#pragma once

#include <QString>

#include "command_context.h"

namespace wz {

// The whole file is checked first: a damaged pattern, one of another
// version or one with too many threads is reported and the design stays as
// it was. A thread missing from the catalogue is asked about; giving up
// there leaves an empty design. An imported design starts clean, with an
// undo snapshot of itself. Returns whether the pattern was imported.
bool ImportWZW(CommandContext& c, const QString& path);

}  // namespace wz
