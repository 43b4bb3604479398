/*
 * Works out the design view's geometry from the window's inner size and a few fixed measures.
 * layoutDesignView places the scroll bars, home button and rulers, sizes the view to whole cells
 * with cellsThatFit, and sets each scroll maximum to the design's bound less the cells shown.
 * wheelCellsPerNotch turns one wheel notch into cells for the wheel handler. anchoredScroll picks
 * the first cell to show after a zoom.
 */
#include "view_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wz {

int cellsThatFit(int pixels, int zoom, int bound) {
  if (zoom <= 0) return 0;
  // The pixel count is taken by size. For example, 205 pixels at zoom 8 give 25 whole cells, then
  // cut to `bound` if that is smaller.
  const int cells = std::abs(pixels) / zoom;
  return cells < bound ? cells : bound;
}

int wheelCellsPerNotch(int zoom, int wheelScrollLines) {
  constexpr int LinePixels = 20;  // what a "line" of a text view scrolls
  if (zoom <= 0) return 1;
  // A notch of 3 lines is 60 pixels. At zoom 8 that is 7.5 cells, which rounds to 8; at zoom 200
  // it is 0.3, which rounds to 0 and is raised to 1.
  return std::max(1, static_cast<int>(std::lround(double(wheelScrollLines) * LinePixels / zoom)));
}

int anchoredScroll(double designAt, double viewPixel, int zoom, int maximum) {
  if (zoom <= 0) return 0;
  const int cell = static_cast<int>(std::floor(designAt));
  const int offset = static_cast<int>(std::floor(viewPixel / zoom));
  // With designAt 40.5, viewPixel 100 and zoom 8, this gives 40 - 12 = 28. The max with 0 keeps
  // clamp's range in order when maximum is negative.
  return std::clamp(cell - offset, 0, std::max(0, maximum));
}

ViewLayout layoutDesignView(const ViewLayoutInput& in) {
  ViewLayout out;
  const int rulerLeft = in.splitterLeft + in.splitterWidth;
  // A window this small gets placed == false and every rectangle left empty.
  if (rulerLeft > in.width - 50 || in.height <= 140 || in.width <= 294) return out;
  out.placed = true;
  const int viewLeft = rulerLeft + in.rulerWidth, viewTop = in.rulerHeight;
  const int hScrollTop = in.height - in.scrollBarHeight - in.stripHeight;
  out.hScroll = QRect(viewLeft, hScrollTop, in.width - (rulerLeft + in.rulerWidth) - in.homeWidth,
                      in.scrollBarHeight);
  out.vScroll =
      QRect(in.width - in.scrollBarWidth, viewTop, in.scrollBarWidth, hScrollTop - viewTop);
  out.home = QRect(out.hScroll.right() + 1, hScrollTop, in.homeWidth, in.scrollBarHeight);
  const int viewWidth =
      static_cast<int>(in.width - in.rulerWidth - 1.3 * in.scrollBarWidth - in.splitterLeft);
  out.viewCols = cellsThatFit(viewWidth, in.zoom, in.boundsX);
  out.viewRows = cellsThatFit(in.height - in.rulerHeight - in.scrollBarHeight - in.stripHeight,
                              in.zoom, in.boundsY);
  out.view = QRect(viewLeft, viewTop, out.viewCols * in.zoom, out.viewRows * in.zoom);
  out.hRuler = QRect(viewLeft, 0, out.view.width(), in.rulerHeight);
  out.vRuler = QRect(rulerLeft, 0, in.rulerWidth, hScrollTop);
  // This is not negative when the bounds aren't, since cellsThatFit caps viewCols at boundsX. A
  // value of 0 means the whole width is shown.
  out.hMaximum = in.boundsX - out.viewCols;
  out.vMaximum = in.boundsY - out.viewRows;
  return out;
}

}  // namespace wz
