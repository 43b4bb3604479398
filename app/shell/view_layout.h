// Where the design view, its rulers, scroll bars and home button go in the
// main window's inner area, and how many cells the view shows.
#pragma once

#include <QRect>

namespace wz {

struct ViewLayoutInput {
  int width, height;  // the window's inner size W x H
  int splitterLeft;   // left of the splitter handle (the palette panel's width)
  int splitterWidth;
  int rulerWidth, rulerHeight;  // Vert_ruler's width, horiz_ruler's height
  int scrollBarWidth;           // VScroll1's width
  int scrollBarHeight;          // HScroll1's height
  int homeWidth;
  int stripHeight;  // the progress strip's
  int zoom;         // ZoomPixels
  int boundsX, boundsY;
};

struct ViewLayout {
  bool placed = false;  // false: the window is too small, nothing moves
  QRect view, hRuler, vRuler, hScroll, vScroll, home;
  int viewCols = 0, viewRows = 0;
  int hMaximum = 0, vMaximum = 0;
};

ViewLayout layoutDesignView(const ViewLayoutInput& in);

// Whole cells in `pixels` at `zoom`, at most `bound`.
int cellsThatFit(int pixels, int zoom, int bound);

// Cells one notch of the mouse wheel scrolls at `zoom`: about the same
// distance on the screen at every zoom, never less than a cell.
int wheelCellsPerNotch(int zoom, int wheelScrollLines);

// The first column (or row) to show after a zoom so that the cell at design
// position `designAt` (fractional cells) stays under the pixel `viewPixel` of
// the view, within 0..maximum.
int anchoredScroll(double designAt, double viewPixel, int zoom, int maximum);

}  // namespace wz
