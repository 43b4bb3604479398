#include "gallery_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace wz {

namespace {

int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

int fittedSide(int along, int across) {
  const int inner = roundEven((GalleryMostDisplay - 2.0 * GalleryBorder) * along / across);
  return std::max(inner, GalleryLeastInner) + 2 * GalleryBorder;
}

// The widest a card may be and still leave the design picture its least
// room between two bands and the bevel's gap.
int mostCardWidth(QSize inner) {
  const int shorter = std::min(inner.width(), inner.height());
  return std::max(0, (shorter - 3 - GalleryLeastPicture) / 2);
}

// The band runs from the display's edge to the card's width, whole pixels
// on both sides.
GalleryCard rectangularCard(QSize inner, int width) {
  const double at = width / 2.0;
  return {QRectF(at, at, inner.width() - width, inner.height() - width), width};
}

// The band is wide enough for the aperture's ellipse to sit inside the
// card's width and the band to still fill the corners.
GalleryCard ovalCard(QSize inner, int width, int g) {
  return {QRectF(-g / 2.0, -g / 2.0, inner.width() + g, inner.height() + g), g + 2 * width};
}

void drawShape(QPainter& p, const QRectF& outline, int band, const QColor& colour, bool oval) {
  if (band <= 0) return;
  if (oval) {
    p.setPen(QPen(colour, band));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(outline);
    return;
  }
  // A filled ring rather than a wide pen, so that its edges fall on pixel
  // edges exactly.
  const double half = band / 2.0;
  QPainterPath ring;
  ring.setFillRule(Qt::OddEvenFill);
  ring.addRect(outline.adjusted(-half, -half, half, half));
  ring.addRect(outline.adjusted(half, half, -half, -half));
  p.fillPath(ring, colour);
}

void drawCard(QPainter& p, const GalleryCard& card, const QColor& colour, int depth, bool oval) {
  drawShape(p, card.outline.translated(depth, depth), card.band, GalleryShadow, oval);
  drawShape(p, card.outline.translated(-depth, -depth), card.band, GalleryHilite, oval);
  drawShape(p, card.outline, card.band, colour, oval);
}

}  // namespace

QSize galleryDisplaySize(QSize picture) {
  const int w = std::max(1, picture.width()), h = std::max(1, picture.height());
  if (w > h) return {GalleryMostDisplay, fittedSide(h, w)};
  return {fittedSide(w, h), GalleryMostDisplay};
}

GalleryLayout galleryLayout(QSize picture, int upperSlider, int lowerSlider, bool oval) {
  GalleryLayout l;
  l.oval = oval;
  l.display = galleryDisplaySize(picture);
  l.inner = l.display - QSize(2 * GalleryBorder, 2 * GalleryBorder);
  upperSlider = std::clamp(upperSlider, 0, GalleryMostUpperSlider);
  lowerSlider = std::clamp(lowerSlider, 0, GalleryMostLowerSlider);
  const int most = mostCardWidth(l.inner);
  l.lowerWidth = std::min(roundEven(lowerSlider / 2.0 + 16), most);
  l.upperWidth = std::min(roundEven(upperSlider / 2.0 + 10), most);
  const int m = std::max(l.lowerWidth, l.upperWidth);
  l.image = QRect(m + 3, m + 3, l.inner.width() - 2 * m - 3, l.inner.height() - 2 * m - 3);
  if (oval) {
    const int g = roundEven(l.image.width() / 2.0);
    l.lower = ovalCard(l.inner, l.lowerWidth, g);
    l.upper = ovalCard(l.inner, l.upperWidth, g);
  } else {
    l.lower = rectangularCard(l.inner, l.lowerWidth);
    l.upper = rectangularCard(l.inner, l.upperWidth);
  }
  return l;
}

QImage drawGallery(const QImage& picture, const GalleryLayout& layout, const GalleryLook& look) {
  QImage out(layout.inner, QImage::Format_RGB32);
  out.fill(GalleryShadow);
  QPainter p(&out);
  if (!picture.isNull()) p.drawImage(layout.image, picture);  // cells stay square-edged
  p.setRenderHint(QPainter::Antialiasing, layout.oval);
  drawCard(p, layout.lower, look.lower, look.depth, layout.oval);
  drawCard(p, layout.upper, look.upper, look.depth, layout.oval);
  return out;
}

}  // namespace wz
