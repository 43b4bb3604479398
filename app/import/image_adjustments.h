// The image buffer's adjustments as plain functions of a picture: each
// returns a new picture and leaves its argument alone. Strengths are those
// the buffer's callers pass (0.5 is neutral for brightness and contrast, 5.0
// for gamma); only their direction is fixed, the arithmetic is ours.
#pragma once

#include <QImage>

namespace wz {

// Brightness shifts every channel by (b − 0.5) × 255; contrast scales each
// channel's distance from the middle by c ÷ (1 − c). Strengths within 0.005
// of 0.5 change nothing, so (0.5, 0.501) leaves every pixel as it was.
QImage brightnessContrast(const QImage& image, double brightness, double contrast);

// Channels raised to the power 5 ÷ g: above 5 brightens the middle tones,
// below darkens them, 5 changes nothing.
QImage gammaAdjust(const QImage& image, double g);

// One step of sharpening (an unsharp mask of the 3 × 3 neighbourhood) or
// softening (a 3 × 3 binomial blur); `strength` steps are applied.
QImage sharpen(const QImage& image, int strength);
QImage soften(const QImage& image, int strength);

// Turned clockwise by `degrees` (a multiple of 90; others are refused with
// a null picture).
QImage rotateClockwise(const QImage& image, int degrees);

// Grey by the luma of red, green and blue, as 8-bit grey.
QImage greyscale(const QImage& image);

// `grey` tinted with `tint`: each pixel keeps its lightness and takes the
// tint's hue, as old photographs' sepia. Sizes must match.
QImage combineTint(const QImage& grey, const QImage& tint);

// Palette colours (indexed pictures) or pixels (others) whose red, green and
// blue each lie between those of `low` and `high` become `replacement`.
QImage replaceColourRange(const QImage& image, QRgb low, QRgb high, QRgb replacement);

}  // namespace wz

namespace wz {

// How a picture is fitted into another size.
enum class FitMode { Plain = 0, KeepProportions = 2, Stretch = 3 };

// `source` drawn into a picture of `size` (RGB) over `background`: stretched
// to it, fitted into it keeping its proportions (centred), or plain at its
// own size in the top-left corner. `smooth` averages the pixels each target
// pixel covers (bilinear when enlarging); otherwise the nearest pixel is
// taken.
QImage resampled(const QImage& source, QSize size, FitMode fit, bool smooth, QRgb background);

}  // namespace wz
