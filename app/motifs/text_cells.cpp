/*
 * Prints text white on a black 96-dots-per-inch image with font smoothing off, then reads the
 * top-left block, as wide as the text's advance and as high as its line height, as on/off cells.
 * renderFont builds the aliased font, and renderTextCells paints with it and then samples the
 * pixels. Because the metrics are taken against the same page, the point sizes map to the same
 * pixel sizes on every screen.
 */
#include "text_cells.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace wz::motifs {

namespace {

// 96 dots per inch, so a point size means the same pixels on every machine.
constexpr int DotsPerMeter = 3780;

// A width or height of zero is raised to 1, so the painter always gets a valid image. The device
// pixel ratio of 1 keeps one pixel per cell.
QImage blankPage(int width, int height) {
  QImage page(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  page.setDevicePixelRatio(1);
  page.setDotsPerMeterX(DotsPerMeter);
  page.setDotsPerMeterY(DotsPerMeter);
  page.fill(Qt::black);
  return page;
}

}  // namespace

QFont renderFont(const TextFont& f) {
  QFont font(f.family);
  // Point sizes of zero or below become 1.
  font.setPointSize(std::max(f.pointSize, 1));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

TextCells renderTextCells(const QString& text, const TextFont& f, int maxWidth, int maxHeight) {
  QImage page = blankPage(maxWidth, maxHeight);
  const QFont font = renderFont(f);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(Qt::white);
  const QFontMetricsF metrics(painter.font(), &page);
  // The baseline sits at the ascent, so the top of the line box is row 0.
  painter.drawText(QPointF(0, metrics.ascent()), text);
  painter.end();

  TextCells cells;
  // Spaces count toward the advance, and width is rounded to the nearest pixel, e.g. 14.4 becomes
  // 14. Ink past the advance, or past maxWidth, falls outside the cells. Clamping to maxWidth
  // keeps every column inside the page, because the page is at least that wide.
  cells.width = std::clamp(int(std::nearbyint(metrics.horizontalAdvance(text))), 0, maxWidth);
  cells.height = std::clamp(int(std::nearbyint(metrics.height())), 0, maxHeight);
  cells.on.resize(size_t(cells.width) * size_t(cells.height));
  for (int r = 0; r < cells.height; ++r) {
    const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(r));
    for (int c = 0; c < cells.width; ++c)
      cells.on[size_t(r) * size_t(cells.width) + size_t(c)] = (line[c] & 0xFFFFFF) != 0;
  }
  return cells;
}

}  // namespace wz::motifs
