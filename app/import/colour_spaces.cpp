/*
 * Converts sRGB colours to OKLab and back, to CIELAB, and measures the CIEDE2000 difference
 * between two CIELAB colours. Decoding sRGB to linear light goes through a 256-entry table built
 * on first use, and fractional channels from error diffusion are interpolated between its
 * neighbouring entries. The OKLab conversions work in float and CIELAB and CIEDE2000 work in
 * double. The helpers in the unnamed namespace handle gamma, the CIELAB curve and hue angles for
 * the public functions.
 */
#include "colour_spaces.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wz {

namespace {

// Inverse sRGB transfer curve: a straight segment near black and a 2.4 power above it, so 0 maps
// to 0 and 255 maps to 1.
double linearOf(double c) {
  c /= 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

const std::array<float, 256>& linearTable() {
  // A function-local static, so the table is filled once, on the first call, and C++ makes that
  // initialisation thread-safe.
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = float(linearOf(i));
    return t;
  }();
  return table;
}

// Fractional channels (from error diffusion) between the table's steps.
float linearOfFraction(float c) {
  c = std::clamp(c, 0.0f, 255.0f);
  // Capping the index at 254 keeps t[i + 1] in range. For c = 255, i is 254 and f is 1, which
  // yields t[255]; for c = 127.5, the result lies halfway between t[127] and t[128].
  const int i = std::min(int(c), 254);
  const float f = c - float(i);
  const auto& t = linearTable();
  return t[i] + (t[i + 1] - t[i]) * f;
}

// Linear values outside 0..1 (an OKLab colour outside the sRGB gamut) are clamped before encoding,
// then rounded to the nearest whole channel.
int srgbChannel(double linear) {
  linear = std::clamp(linear, 0.0, 1.0);
  const double c =
      linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
  return int(std::lround(c * 255.0));
}

// Cube root above the threshold and a straight segment below it, which avoids the cube root's
// infinite slope at zero.
double labF(double t) {
  constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
  return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
}

constexpr double Pi = 3.14159265358979323846;
double degrees(double radians) { return radians * 180.0 / Pi; }
double radians(double degrees) { return degrees * Pi / 180.0; }

// Returns degrees in [0, 360); a neutral colour (a = b = 0) gets 0 instead of the result of
// atan2(0, 0).
double hueAngle(double b, double a) {
  if (a == 0 && b == 0) return 0;
  const double h = degrees(std::atan2(b, a));
  return h < 0 ? h + 360.0 : h;
}

}  // namespace

// Out-of-range channels are clamped to 0 or 255 instead of indexing past the table.
float linearFromSrgb(int channel) { return linearTable()[std::clamp(channel, 0, 255)]; }

// Linear light, then three LMS-like mixes, each cube-rooted, then a mix of those into L, a and b.
// For white (255, 255, 255), L comes out close to 1 and a and b close to 0.
Lab oklabFromRgb(float r, float g, float b) {
  const float lr = linearOfFraction(r), lg = linearOfFraction(g), lb = linearOfFraction(b);
  const float l = std::cbrt(0.4122214708f * lr + 0.5363325363f * lg + 0.0514459929f * lb);
  const float m = std::cbrt(0.2119034982f * lr + 0.6806995451f * lg + 0.1073969566f * lb);
  const float s = std::cbrt(0.0883024619f * lr + 0.2817188376f * lg + 0.6299787005f * lb);
  return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
          1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
          0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

// Reverses oklabFromRgb step by step: cubing undoes the cube roots. The packed result carries no
// alpha byte.
uint32_t rgbFromOklab(const Lab& lab) {
  const double l = lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b;
  const double m = lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b;
  const double s = lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b;
  const double l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
  const int r = srgbChannel(4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3);
  const int g = srgbChannel(-1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3);
  const int b = srgbChannel(-0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3);
  return uint32_t(r << 16 | g << 8 | b);
}

Lab cielabFromRgb(double r, double g, double b) {
  const double lr = linearOf(r), lg = linearOf(g), lb = linearOf(b);
  // X and Z are divided by the D65 white's X and Z; the white's Y is 1, so y needs no division.
  const double x = (0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb) / 0.95047;
  const double y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
  const double z = (0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb) / 1.08883;
  const double fx = labF(x), fy = labF(y), fz = labF(z);
  return {float(116.0 * fy - 16.0), float(500.0 * (fx - fy)), float(200.0 * (fy - fz))};
}

Lab cielabFromRgb(uint32_t rgb) {
  return cielabFromRgb((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
}

double ciede2000(const Lab& x, const Lab& y) {
  const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
  const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
  // The factor g widens a* for low-chroma pairs, so near-greys get hue differences of a fitting
  // size.
  const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
  const double a1 = (1.0 + g) * x.a, a2 = (1.0 + g) * y.a;
  const double cp1 = std::hypot(a1, double(x.b)), cp2 = std::hypot(a2, double(y.b));
  const double hp1 = hueAngle(x.b, a1), hp2 = hueAngle(y.b, a2);

  const double dL = double(y.L) - x.L, dC = cp2 - cp1;
  double dh = 0;
  // When either chroma is zero the hue is undefined: dh stays 0, and the hue mean below is just
  // the sum.
  if (cp1 * cp2 != 0) {
    dh = hp2 - hp1;
    // Wraps the difference into -180..180, so hues of 350 and 10 differ by 20, not by -340.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2.0));

  const double lMean = (double(x.L) + y.L) / 2.0, cpMean = (cp1 + cp2) / 2.0;
  double hMean = hp1 + hp2;
  if (cp1 * cp2 != 0) {
    if (std::abs(hp1 - hp2) <= 180)
      hMean /= 2.0;
    else
      hMean = hMean < 360 ? (hMean + 360) / 2.0 : (hMean - 360) / 2.0;
  }
  const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                   0.32 * std::cos(radians(3 * hMean + 6)) -
                   0.20 * std::cos(radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cpMean7 = std::pow(cpMean, 7.0);
  const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7.0)));
  const double l50 = (lMean - 50) * (lMean - 50);
  const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
  const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
  const double rt = -std::sin(radians(2 * dTheta)) * rc;
  const double tl = dL / sl, tc = dC / sc, th = dH / sh;
  // The rt term couples the chroma and hue differences; dTheta peaks at a mean hue of 275, so the
  // coupling matters mainly in the blue region.
  return std::sqrt(tl * tl + tc * tc + th * th + rt * tc * th);
}

}  // namespace wz
