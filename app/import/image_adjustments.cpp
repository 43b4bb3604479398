/*
 * Picture adjustments as free functions that each return a new image. Per-channel changes
 * (brightness, contrast, gamma) build a 256-entry lookup table once and apply it either to an
 * indexed picture's palette or to every pixel. Neighbourhood filters (blur, sharpen), greyscale,
 * tinting and colour replacement first convert to 32-bit RGB and then walk scan lines. resampled
 * fits a picture into a given size over a background colour. Null input or a refused strength
 * gives a null picture; ImageBuffer::replace treats that as failure and keeps its picture.
 */
#include "image_adjustments.h"

#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace wz {

namespace {

using ChannelTable = std::array<uchar, 256>;

template <typename F>
ChannelTable tableOf(F f) {
  ChannelTable t{};
  // Each result is rounded to the nearest integer and then clamped, so values below 0 or above 255
  // from f saturate rather than wrap.
  for (int i = 0; i < 256; ++i) t[i] = uchar(std::clamp(int(std::lround(f(double(i)))), 0, 255));
  return t;
}

// Indexed pictures change their palette only, so they stay indexed.
QImage applyTable(const QImage& image, const ChannelTable& t) {
  // Alpha passes through unchanged; only red, green and blue go through the table.
  auto map = [&t](QRgb c) { return qRgba(t[qRed(c)], t[qGreen(c)], t[qBlue(c)], qAlpha(c)); };
  if (image.format() == QImage::Format_Indexed8) {
    QImage out = image.copy();
    QList<QRgb> table = out.colorTable();
    for (QRgb& c : table) c = map(c);
    out.setColorTable(table);
    return out;
  }
  // ARGB32 is chosen only when there is alpha, so opaque pictures come back as RGB32 and keep no
  // alpha channel.
  QImage out =
      image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) line[x] = map(line[x]);
  }
  return out;
}

QImage asRgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The 3 × 3 binomial blur, edges repeated.
QImage blurred(const QImage& rgb) {
  QImage out(rgb.size(), QImage::Format_RGB32);
  const int w = rgb.width(), h = rgb.height();
  constexpr int Weights[3] = {1, 2, 1};
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const auto* in =
            reinterpret_cast<const QRgb*>(rgb.constScanLine(std::clamp(y + dy, 0, h - 1)));
        for (int dx = -1; dx <= 1; ++dx) {
          const QRgb c = in[std::clamp(x + dx, 0, w - 1)];
          const int weight = Weights[dy + 1] * Weights[dx + 1];
          r += qRed(c) * weight, g += qGreen(c) * weight, b += qBlue(c) * weight;
        }
      }
      // The weights total 16 (1+2+1 squared); adding 8 before dividing rounds to nearest, e.g. a
      // sum of 1608 gives 101.
      line[x] = qRgb((r + 8) / 16, (g + 8) / 16, (b + 8) / 16);
    }
  }
  return out;
}

QImage unsharp(const QImage& rgb) {
  const QImage soft = blurred(rgb);
  QImage out(rgb.size(), QImage::Format_RGB32);
  // Each channel becomes 2v − s, the original plus its distance from the blur: v 100 with blur 80
  // gives 120, clamped to 0..255.
  auto channel = [](int v, int s) { return std::clamp(2 * v - s, 0, 255); };
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    const auto* s = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      line[x] = qRgb(channel(qRed(in[x]), qRed(s[x])), channel(qGreen(in[x]), qGreen(s[x])),
                     channel(qBlue(in[x]), qBlue(s[x])));
  }
  return out;
}

}  // namespace

QImage brightnessContrast(const QImage& image, double brightness, double contrast) {
  // Contrast must lie strictly inside (0, 1), because c ÷ (1 − c) would be zero, negative or
  // infinite at the ends.
  if (image.isNull() || contrast <= 0 || contrast >= 1) return {};
  // Strengths this near neutral change nothing: callers pass (0.5, 0.501)
  // only to have the picture shown again.
  constexpr double Neutral = 0.005;
  if (std::abs(brightness - 0.5) < Neutral) brightness = 0.5;
  if (std::abs(contrast - 0.5) < Neutral) contrast = 0.5;
  // Brightness 0.6 gives shift 25.5; contrast 0.75 gives factor 3. At factor 1, a value of 100
  // becomes 125.5, which rounds to 126.
  const double shift = (brightness - 0.5) * 255.0, factor = contrast / (1.0 - contrast);
  // With both strengths neutral the argument itself is returned, so the pixels and the format stay
  // untouched.
  if (shift == 0 && factor == 1) return image;
  return applyTable(image, tableOf([&](double v) { return (v - 127.5) * factor + 127.5 + shift; }));
}

QImage gammaAdjust(const QImage& image, double g) {
  if (image.isNull() || g <= 0) return {};
  // g 10 gives exponent 0.5: a value of 64 becomes 255 × √(64 ÷ 255) ≈ 127.7, rounded to 128.
  // Values 0 and 255 never move.
  const double exponent = 5.0 / g;
  return applyTable(image,
                    tableOf([&](double v) { return 255.0 * std::pow(v / 255.0, exponent); }));
}

QImage sharpen(const QImage& image, int strength) {
  if (image.isNull()) return {};
  QImage out = asRgb(image);
  // A strength of zero or below runs no step, and the picture is only converted to RGB32.
  for (int i = 0; i < strength; ++i) out = unsharp(out);
  return out;
}

QImage soften(const QImage& image, int strength) {
  if (image.isNull()) return {};
  QImage out = asRgb(image);
  for (int i = 0; i < strength; ++i) out = blurred(out);
  return out;
}

QImage rotateClockwise(const QImage& image, int degrees) {
  if (image.isNull() || degrees % 90 != 0) return {};
  // With y growing downwards, Qt's positive angles turn clockwise.
  return image.transformed(QTransform().rotate(degrees % 360));
}

QImage greyscale(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = asRgb(image);
  QImage out(rgb.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* line = out.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x)
      line[x] = uchar((299 * qRed(in[x]) + 587 * qGreen(in[x]) + 114 * qBlue(in[x]) + 500) / 1000);
  }
  return out;
}

QImage combineTint(const QImage& grey, const QImage& tint) {
  if (grey.isNull() || tint.isNull() || grey.size() != tint.size()) return {};
  const QImage g = asRgb(grey), t = asRgb(tint);
  QImage out(g.size(), QImage::Format_RGB32);
  for (int y = 0; y < g.height(); ++y) {
    const auto* gl = reinterpret_cast<const QRgb*>(g.constScanLine(y));
    const auto* tl = reinterpret_cast<const QRgb*>(t.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < g.width(); ++x) {
      const int lightness = qGray(gl[x]);
      // Taking at least 1 keeps a black tint pixel from dividing by zero.
      const int tintLight = std::max(1, qGray(tl[x]));
      // Each tint channel is scaled by the grey pixel's lightness over the tint's own. Tint
      // (200,150,100) has qGray 159; against lightness 80 it gives (100,75,50).
      auto channel = [&](int c) { return std::clamp(lightness * c / tintLight, 0, 255); };
      line[x] = qRgb(channel(qRed(tl[x])), channel(qGreen(tl[x])), channel(qBlue(tl[x])));
    }
  }
  return out;
}

QImage replaceColourRange(const QImage& image, QRgb low, QRgb high, QRgb replacement) {
  if (image.isNull()) return {};
  auto inRange = [&](QRgb c) {
    // Bounds are inclusive per channel and alpha is ignored; a channel whose low exceeds its high
    // matches nothing.
    return qRed(c) >= qRed(low) && qRed(c) <= qRed(high) && qGreen(c) >= qGreen(low) &&
           qGreen(c) <= qGreen(high) && qBlue(c) >= qBlue(low) && qBlue(c) <= qBlue(high);
  };
  // The replacement's alpha byte is forced to full, so replaced colours are always opaque.
  const QRgb opaque = replacement | 0xFF000000;
  if (image.format() == QImage::Format_Indexed8) {
    QImage out = image.copy();
    QList<QRgb> table = out.colorTable();
    for (QRgb& c : table)
      if (inRange(c)) c = opaque;
    out.setColorTable(table);
    return out;
  }
  QImage out = asRgb(image);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if (inRange(line[x])) line[x] = opaque;
  }
  return out;
}

}  // namespace wz

namespace wz {

QImage resampled(const QImage& source, QSize size, FitMode fit, bool smooth, QRgb background) {
  if (source.isNull() || size.isEmpty()) return {};
  const Qt::TransformationMode mode = smooth ? Qt::SmoothTransformation : Qt::FastTransformation;
  const QImage rgb = asRgb(source);
  // Stretch returns the scaled picture directly; only the other modes paint the background first.
  if (fit == FitMode::Stretch) return rgb.scaled(size, Qt::IgnoreAspectRatio, mode);
  QImage out(size, QImage::Format_RGB32);
  out.fill(background | 0xFF000000);
  QImage placed = rgb;
  QPoint at(0, 0);
  if (fit == FitMode::KeepProportions) {
    const QSize fitted = rgb.size().scaled(size, Qt::KeepAspectRatio);
    // A target already of the picture's proportions, but for rounding, is
    // filled whole rather than left with an empty line.
    const bool nearlyFits = std::abs(fitted.width() - size.width()) <= 1 &&
                            std::abs(fitted.height() - size.height()) <= 1;
    // A 641 × 480 source into 640 × 480 fits as 640 × 479, within one pixel, so it is scaled to
    // 640 × 480 exactly.
    placed = rgb.scaled(nearlyFits ? size : fitted, Qt::IgnoreAspectRatio, mode);
    // Integer halving centres the picture; an odd leftover puts the extra pixel below or to the
    // right.
    at = QPoint((size.width() - placed.width()) / 2, (size.height() - placed.height()) / 2);
  }
  // In Plain mode the source sits at (0,0) unscaled, and rows and columns beyond the target are
  // cut off here and by the width limit below.
  for (int y = 0; y < placed.height() && at.y() + y < size.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(placed.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(at.y() + y)) + at.x();
    std::copy(in, in + std::min(placed.width(), size.width() - at.x()), line);
  }
  return out;
}

}  // namespace wz
