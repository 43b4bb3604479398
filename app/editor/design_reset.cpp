#include "design_reset.h"

#include "design_engine.h"
#include "engine.h"
#include "grid.h"
#include "palette.h"

namespace wz::editor {

void resetDesign(Document& doc, ToolState& tools) {
  design::grid().clear();
  design::palette().clearUsedMarks();
  design::grid().setOrigin(0, 0);
  doc.DesignBackStitches.eraseAll();
  doc.DesignFrenchKnots.eraseAll();
  doc.ChartComments.clear();
  doc.setDefaultFooters();
  doc.ChartDirty = 0;
  tools.CurrentColour = 1;
}

}  // namespace wz::editor
