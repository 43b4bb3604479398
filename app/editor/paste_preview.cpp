/*
 * Renders the area buffer as a see-through picture and keeps track of where it sits over the view.
 * ghostImage paints the cells, then the backstitches and knots, onto a transparent image, then
 * fades the whole image and draws a dashed border. PastePreview caches that picture and rebuilds
 * it only when the buffer revision, the zoom, the knot radius or the view's stale flag changes.
 * moveTo then places the overlay so that the buffer's hotspot lies under the mouse.
 */
#include "paste_preview.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "palette.h"
#include "platform/rgb.h"
#include "view_state.h"

namespace wz::editor {

namespace {

// How much of the design shows through the preview (of 255).
constexpr int GhostAlpha = 170;
// The rubber band's colour, so the border reads as "being placed".
const QColor BorderColour(18, 255, 255);

QColor threadColour(int index) { return platform::toQColor(design::palette().colour(index)); }

// The two halves of a split cell as triangles of its square: direction 2
// splits along the rising diagonal (Color1 upper-left), 1 along the falling
// one (Color1 lower-left).
QPolygon firstHalf(const QRect& r, int direction) {
  if (direction == 2) return QPolygon({r.topLeft(), r.topRight(), r.bottomLeft()});
  return QPolygon({r.bottomRight(), r.bottomLeft(), r.topLeft()});
}
QPolygon secondHalf(const QRect& r, int direction) {
  if (direction == 2) return QPolygon({r.topRight(), r.bottomRight(), r.bottomLeft()});
  return QPolygon({r.topLeft(), r.topRight(), r.bottomRight()});
}

void paintCell(QPainter& p, const AreaCell& c, const QRect& r) {
  if (c.Direction == 0) {
    if (c.Color1 != 0) p.fillRect(r, threadColour(c.Color1));
    return;
  }
  const QRect edge = r.adjusted(0, 0, 1, 1);  // polygons stop a pixel short
  // Each triangle is painted only when its thread is non-zero, so a half stitch leaves the other
  // half clear.
  for (const auto& [colour, half] : {std::pair{c.Color1, firstHalf(edge, c.Direction)},
                                     std::pair{c.Color2, secondHalf(edge, c.Direction)}}) {
    if (colour == 0) continue;
    p.setBrush(threadColour(colour));
    p.drawPolygon(half);
  }
}

void paintCells(QImage& image, const AreaBlock& block, int s) {
  QPainter p(&image);
  // With no pen, neighbouring cells meet without outlines.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < block.h; ++i)
    for (int j = 0; j < block.w; ++j)
      if (!block.at(i, j).isEmpty()) paintCell(p, block.at(i, j), QRect(j * s, i * s, s, s));
}

// Drawn here rather than by the collections: their surfaces are opaque, and
// the preview needs its clear ground.
void paintStitches(QImage& image, const AreaBlock& block, int s, float knotRadius) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (const BackStitch& b : block.BufferBackStitches) {
    // Backstitch ends are grid-line positions in cells, scaled by `s` pixels.
    p.setPen(QPen(threadColour(b.ColorIndex), backStitchPenPixels(s), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(b.x1 * s, b.y1 * s), QPointF(b.x2 * s, b.y2 * s));
  }
  p.setPen(QPen(Qt::black, 1));
  for (const Knot& k : block.BufferKnots) {
    // A bead is drawn at twice the knot radius; the radius is given in cells, so it is scaled by
    // `s`.
    const double r = (k.IsBead ? 2 : 1) * knotRadius * s;
    p.setBrush(threadColour(k.ColorIndex));
    p.drawEllipse(QPointF(k.X * s, k.Y * s), r, r);
  }
}

void seeThroughWithBorder(QImage& image) {
  QPainter p(&image);
  // DestinationIn keeps each pixel's colour and multiplies its alpha by 170/255. Clear pixels stay
  // clear, and painted ones become see-through.
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.fillRect(image.rect(), QColor(0, 0, 0, GhostAlpha));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setPen(QPen(BorderColour, 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // Shrinking the rectangle by one keeps the right and bottom dashes inside the image.
  p.drawRect(image.rect().adjusted(0, 0, -1, -1));
}

}  // namespace

QImage ghostImage(const AreaBlock& block, int cellPixels, float knotRadius) {
  // Including 1 in the max keeps an empty block from dividing by zero.
  const int longer = std::max({block.w, block.h, 1});
  // For example, 100 cells at 50 pixels a cell gives 4096/100 = 40, so the picture is 4000 pixels
  // wide. A side over 4096 cells still gets 1 pixel a cell.
  const int s = std::clamp(std::min(cellPixels, MaxGhostPixels / longer), 1, MaxGhostPixels);
  // An empty block still gets a 1×1 image.
  QImage image(std::max(1, block.w * s), std::max(1, block.h * s),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  paintCells(image, block, s);
  paintStitches(image, block, s, knotRadius);
  seeThroughWithBorder(image);
  return image;
}

void PastePreview::prepare(const AreaBuffer& buffer, ViewState& view) {
  update(buffer, view);
  // The overlay stays hidden until the first moveTo.
  m_overlay.shown = false;
}

void PastePreview::update(const AreaBuffer& buffer, ViewState& view) {
  // m_revision starts at UINT64_MAX and m_cellPixels at 0, so the first call always builds the
  // picture.
  const bool changed = view.GhostStale || buffer.revision() != m_revision ||
                       view.ZoomPixels != m_cellPixels || view.KnotRadius != m_knotRadius;
  if (changed) {
    m_overlay.image = ghostImage(buffer.content(), view.ZoomPixels, view.KnotRadius);
    m_overlay.w = buffer.width();
    m_overlay.h = buffer.height();
    m_hot = pasteHotspot(buffer.width(), buffer.height());
    m_revision = buffer.revision();
    m_cellPixels = view.ZoomPixels;
    m_knotRadius = view.KnotRadius;
  }
  // The stale flag is cleared even when nothing was rebuilt.
  view.GhostStale = false;
}

bool PastePreview::moveTo(int column, int row) {
  // For example, the mouse on column 10 with a hotspot x of 2 puts the left edge on column 8.
  const int left = column - m_hot.x, top = row - m_hot.y;
  // Returning false lets the caller skip a redraw when nothing moved.
  if (m_overlay.shown && left == m_overlay.column && top == m_overlay.row) return false;
  m_overlay.column = left;
  m_overlay.row = top;
  m_overlay.shown = true;
  return true;
}

}  // namespace wz::editor
