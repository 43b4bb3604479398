/*
 * Empties the design inside one document burst, so the cleared grid, marks, origin, collections,
 * texts and footers are announced once.
 */
#include "design_reset.h"

#include "grid.h"
#include "palette.h"

namespace wz::editor {

void resetDesign(Document& doc, ToolState& tools) {
  const design::DocumentBurst burst(doc.events());
  design::grid().clear();
  design::palette().clearUsedMarks();
  design::grid().setOrigin(0, 0);
  doc.clearCollections();
  doc.ChartComments = QString();
  doc.setDefaultFooters();
  doc.ChartDirty = 0;
  tools.CurrentColour = 1;
}

}  // namespace wz::editor
