// The design as the print studio and the PDF export print it: the area,
// the threads with their counts over it (gathered by print), the texts and
// the cloth.
#pragma once

#include <optional>

#include "design_chart_source.h"
#include "studio_design.h"

namespace wz {

namespace design {
class Document;
}
namespace editor {
using design::Document;
struct AreaRect;
}  // namespace editor

// The used area of the design (nothing when the design is empty).
std::optional<print::PrintArea> usedPrintArea(const editor::Document& doc);

// Everything but the style pictures; `source` must outlive what is returned.
// The counts are taken over `area`; knots, beads and backstitch ends on its
// right and bottom grid lines count too.
print::StudioDesign studioDesign(editor::Document& doc, const print::ChartSource& source,
                                 std::optional<print::PrintArea> area, int clothStyle,
                                 const QString& symbolFont);

}  // namespace wz
