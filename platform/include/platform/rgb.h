// Colours as the engine and the files keep them: 24-bit RGB packed with red
// in the low byte, green in the next and blue in the third.
#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

using Rgb = int32_t;

constexpr Rgb rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int redOf(Rgb c) { return c & 255; }
constexpr int greenOf(Rgb c) { return (c >> 8) & 255; }
constexpr int blueOf(Rgb c) { return (c >> 16) & 255; }

// To and from Qt's 0xAARRGGBB (opaque).
constexpr QRgb toQRgb(Rgb c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
constexpr Rgb fromQRgb(QRgb c) { return rgb(qRed(c), qGreen(c), qBlue(c)); }
inline QColor toQColor(Rgb c) { return QColor::fromRgb(toQRgb(c)); }

constexpr Rgb Black = rgb(0, 0, 0);
constexpr Rgb White = rgb(255, 255, 255);
constexpr Rgb Red = rgb(255, 0, 0);
// What a pixel read outside a surface gives.
constexpr Rgb InvalidColour = -1;

}  // namespace platform
