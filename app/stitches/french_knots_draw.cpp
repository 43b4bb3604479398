// Knots and beads on screen and on the printed page.
#include <cmath>

#include "cell_pixels.h"
#include "french_knots.h"

namespace wz {

namespace {

// The chart symbol is a character code of the symbol font's 8-bit set.
QString threadSymbol(const ThreadLook& look, int16_t index) {
  const int16_t code = look.symbol(index);
  return QString(QChar(static_cast<char16_t>(static_cast<uint8_t>(code))));
}

// A circle as an ellipse box of odd size, so it sits evenly on its centre pixel.
void disc(platform::Surface& s, QPoint centre, int radius, platform::Rgb pen, platform::Rgb fill) {
  s.ellipse(centre.x() - radius, centre.y() - radius, centre.x() + radius + 1,
            centre.y() + radius + 1, pen, fill);
}

}  // namespace

void FrenchKnots::Draw(platform::SurfaceHandle surface, const ThreadLook& look, int cellPixels,
                       int16_t topleftx, int16_t toplefty, float radius,
                       std::optional<int32_t> AltColour) const {
  platform::Drawing d(surface);
  if (!d) return;
  const CellPixels map(cellPixels, topleftx, toplefty);
  const QRect visible(0, 0, d->width(), d->height());
  const int reach = map.length(2.0 * radius) + 1;
  for (const Knot& k : items()) {
    const QPoint centre = map.at(k.X, k.Y);
    if (!QRect(centre, centre).adjusted(-reach, -reach, reach, reach).intersects(visible)) continue;
    const platform::Rgb outline = AltColour ? *AltColour : platform::Black;
    const platform::Rgb fill = AltColour ? *AltColour : look.colour(k.ColorIndex);
    if (!k.IsBead) {
      disc(*d, map.at(k.X, k.Y), map.length(radius), outline, fill);
      continue;
    }
    const int bead = map.length(2.0 * radius), glint = map.length(radius / 4.0);
    disc(*d, map.at(k.X, k.Y), bead, outline, fill);
    // The highlight sits towards the lower right, where light catches a bead;
    // on a bead too small to hold it, it would only cover the bead.
    if (glint < bead)
      disc(*d, map.at(k.X + radius, k.Y + radius / 2.0), glint, platform::White, platform::White);
  }
}

void FrenchKnots::DrawOntoVSPrinter(PrintCanvas& ctrl, const ThreadLook& look, int16_t topleftx,
                                    int16_t toplefty, double topoffset, double leftoffset,
                                    double linewidth, double gridsize, bool bBeadsInColour,
                                    std::optional<int32_t> drawcolor) const {
  ctrl.setPenWidth(1);
  ctrl.setPenColour(platform::Black);
  if (drawcolor) ctrl.setBrushColour(*drawcolor);
  for (const Knot& k : items()) {
    const double x = leftoffset + (k.X - topleftx) * gridsize;
    const double y = topoffset + (k.Y - toplefty) * gridsize;
    const bool symbolBead = k.IsBead && bBeadsInColour;
    const double radius = symbolBead ? 2 * linewidth : linewidth;
    if (!drawcolor) ctrl.setBrushColour(symbolBead ? platform::White : look.colour(k.ColorIndex));
    ctrl.circle(std::nearbyint(x), std::nearbyint(y), std::nearbyint(radius));
    if (drawcolor || !symbolBead) continue;
    ctrl.setCurrentPosition(x - 1.4 * linewidth, y - 1.4 * linewidth);
    ctrl.text(threadSymbol(look, k.ColorIndex));
  }
  ctrl.setPenColour(platform::Black);
  ctrl.setBrushColour(platform::Black);
}

}  // namespace wz
