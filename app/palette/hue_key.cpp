#include "hue_key.h"

#include <algorithm>
#include <cmath>

namespace wz::palette {

namespace {

// Palettes from chart files may carry bits above the 24 colour bits.
constexpr int32_t ColourMask = 0xFFFFFF;
constexpr double Spread = 5;

// One rule's h: its base when the divisor is zero, else base -/+ the share.
double band(double base, bool below, int part, int whole) {
  if (whole == 0) return base;
  const double share = double(part) / whole * Spread;
  return below ? base - share : base + share;
}

QChar hexDigit(int value) { return QString::number(value / 16, 16).toUpper().at(0); }

}  // namespace

QString HueKey(int32_t colour) {
  colour &= ColourMask;
  const int red = colour & 255, green = (colour / 256) & 255, blue = colour / 65536;
  const int m = std::min({red, green, blue});
  const int dR = red - m, dG = green - m, dB = blue - m;
  double h = 0;
  // Each later rule that applies overrides an earlier one: greys end in the red band.
  if (dB >= dG && dB >= dR) h = green == m ? band(10, true, dR, dB) : band(10, false, dG, dB);
  if (dG >= dR && dG >= dB) h = red == m ? band(20, true, dB, dG) : band(20, false, dR, dG);
  if (dR >= dB && dR >= dG) h = blue == m ? band(30, true, dG, dR) : band(30, false, dB, dR);
  const int rounded = static_cast<int>(std::nearbyint(h));  // halves to even
  return QStringLiteral("%1").arg(rounded, 2, 10, QLatin1Char('0')) + hexDigit(dB) + hexDigit(dG) +
         hexDigit(dR);
}

}  // namespace wz::palette
