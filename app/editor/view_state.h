// What the design view shows: its style, zoom and grid, and the window of
// design cells it holds.
#pragma once

#include <algorithm>
#include <cstdint>

#include "design_engine.h"

namespace wz::editor {

struct ViewState {
  int16_t ZoomPixels = 8;  // pixels per cell
  int32_t ViewMode = 0;    // an eng::ViewStyle
  int16_t ClothStyle = 0;  // the stitched view's weave
  bool bShowGrid = true;
  int16_t ScrollCol = 0, ScrollRow = 0;  // the design cell in the view's top-left corner
  int16_t ViewCols = 0, ViewRows = 0;    // whole cells the view shows
  bool CellPaintReady = false;           // cells are painted only after a full redraw
  float KnotRadius = 0.2f;               // in cells
  bool GhostStale = true;

  eng::ViewStyle style() const { return static_cast<eng::ViewStyle>(ViewMode); }
  // The width in pixels of the pen backstitches are drawn with on the view.
  double backStitchPenPixels() const;
};

// The width in pixels of the view's backstitch pen for cells of `cellPixels`:
// a third of a cell, from 1 to 3 pixels, so that lines at the smallest zooms
// do not cover the cells they outline. Printing keeps its own widths.
inline double backStitchPenPixels(int cellPixels) { return std::clamp(cellPixels / 3.0, 1.0, 3.0); }

inline double ViewState::backStitchPenPixels() const {
  return editor::backStitchPenPixels(ZoomPixels);
}

}  // namespace wz::editor
