// Colour spaces the picture import measures in: OKLab, where the colour
// reduction clusters (distances there follow what the eye sees far better
// than distances of red, green and blue), and CIELAB with CIEDE2000, the
// yardstick of the fidelity benchmark.
#pragma once

#include <cstdint>

namespace wz {

struct Lab {
  float L = 0, a = 0, b = 0;
};

// sRGB channel 0..255 to linear light 0..1, through a table.
float linearFromSrgb(int channel);

// OKLab of an sRGB colour given as three channels 0..255 (fractions allowed:
// error diffusion hands over colours between the whole values).
Lab oklabFromRgb(float r, float g, float b);
inline Lab oklabFromRgb(uint32_t rgb) {
  return oklabFromRgb(float((rgb >> 16) & 255), float((rgb >> 8) & 255), float(rgb & 255));
}
// Back to sRGB channels, clamped into 0..255 and rounded.
uint32_t rgbFromOklab(const Lab& lab);

inline float squaredDistance(const Lab& x, const Lab& y) {
  const float dl = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
  return dl * dl + da * da + db * db;
}

// CIELAB (D65 white) of an sRGB colour 0xRRGGBB.
Lab cielabFromRgb(uint32_t rgb);
Lab cielabFromRgb(double r, double g, double b);

// The CIEDE2000 colour difference (kL = kC = kH = 1).
double ciede2000(const Lab& x, const Lab& y);

}  // namespace wz
