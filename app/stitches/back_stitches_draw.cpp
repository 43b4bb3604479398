// Backstitches on screen and on the printed page.
#include <algorithm>
#include <cmath>

#include "back_stitches.h"
#include "cell_pixels.h"

namespace wz {

void BackStitches::Draw(platform::SurfaceHandle surface, const ThreadLook& look, int cellPixels,
                        int16_t topleftx, int16_t toplefty, float linewidth,
                        std::optional<int32_t> drawcolor) const {
  platform::Drawing d(surface);
  if (!d) return;
  const CellPixels map(cellPixels, topleftx, toplefty);
  const int width = std::max(1, static_cast<int>(std::lround(linewidth)));
  const QRect visible(0, 0, d->width(), d->height());
  for (const BackStitch& s : items()) {
    const QPoint from = map.at(s.x1, s.y1), to = map.at(s.x2, s.y2);
    // Most lines of a large design lie outside a zoomed-in view.
    if (!QRect(from, to).normalized().adjusted(-width, -width, width, width).intersects(visible))
      continue;
    const platform::Pen pen{drawcolor ? *drawcolor : look.colour(s.ColorIndex), width};
    d->line(from, to, pen);
    // A thin line stops short of its end; the fill map needs its walls closed.
    if (width == 1) d->setPixel(to.x(), to.y(), pen.colour);
  }
}

void BackStitches::DrawOntoVSPrinter(PrintCanvas& ctrl, const ThreadLook& look, int16_t topleftx,
                                     int16_t toplefty, double topoffset, double leftoffset,
                                     double linewidth, double gridsize,
                                     std::optional<int32_t> drawcolor) const {
  ctrl.setPenWidth(linewidth);
  if (drawcolor) ctrl.setPenColour(*drawcolor);
  const auto pageX = [&](float x) { return leftoffset + (x - topleftx) * gridsize; };
  const auto pageY = [&](float y) { return topoffset + (y - toplefty) * gridsize; };
  for (const BackStitch& s : items()) {
    if (!drawcolor) ctrl.setPenColour(look.colour(s.ColorIndex));
    ctrl.line(pageX(s.x1), pageY(s.y1), pageX(s.x2), pageY(s.y2));
  }
}

}  // namespace wz
