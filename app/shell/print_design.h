// The design as the print studio and the PDF export print it: the area,
// the threads with their counts over it, the texts and the cloth.
#pragma once

#include <optional>

#include "design_chart_source.h"
#include "studio_design.h"

namespace wz {

namespace editor {
struct Document;
struct AreaRect;
}  // namespace editor

// The used area of the design (nothing when the design is empty).
std::optional<print::PrintArea> usedPrintArea(const editor::Document& doc);
// A selection in grid lines: cells L..R − 1 and T..B − 1, put in order and
// kept inside the design; nothing when no cell of it lies on the design.
std::optional<print::PrintArea> selectionPrintArea(int L, int T, int R, int B);

// Everything but the style pictures; `source` must outlive what is returned.
// The counts are taken over `area`; knots, beads and backstitch ends on its
// right and bottom grid lines count too.
print::StudioDesign studioDesign(editor::Document& doc, const print::ChartSource& source,
                                 std::optional<print::PrintArea> area, int clothStyle,
                                 const QString& symbolFont);

}  // namespace wz
