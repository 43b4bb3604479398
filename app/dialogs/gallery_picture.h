// The frame gallery's picture: the design seen through the apertures of two
// mounting cards, each a colour band with a light and a dark bevel edge.
// Pure geometry and drawing; the window (frame_gallery.h) only shows it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace wz {

// The display's size at most, its border on each side, and the least room
// any part of the picture gets whatever the design's shape and the widths.
inline constexpr int GalleryMostDisplay = 404;
inline constexpr int GalleryBorder = 2;
inline constexpr int GalleryLeastInner = 64;
inline constexpr int GalleryLeastPicture = 8;
inline constexpr int GalleryMostUpperSlider = 80;
inline constexpr int GalleryMostLowerSlider = 100;

// The display's outer size for a design picture of `picture` pixels: 404
// along the longer side, the other in proportion plus the border, never
// less than the least inner room plus the border.
QSize galleryDisplaySize(QSize picture);

// One card: the outline of its shape, with the band centred on it.
struct GalleryCard {
  QRectF outline;
  int band = 0;
};

struct GalleryLayout {
  QSize display;  // with the border
  QSize inner;    // what is drawn, inside the border
  bool oval = false;
  int lowerWidth = 0, upperWidth = 0;  // the cards' widths in pixels
  QRect image;                         // where the design picture is stretched to
  GalleryCard lower, upper;
};

// Where everything goes for a design picture of `picture` pixels, the
// sliders' positions (held to their ranges) and the aperture's shape. The
// cards' widths give way where they would leave the design picture less
// than the least room.
GalleryLayout galleryLayout(QSize picture, int upperSlider, int lowerSlider, bool oval);

struct GalleryLook {
  QColor upper, lower;  // the cards' colours
  int depth = 2;        // the bevel edges' offset in pixels
};

inline const QColor GalleryHilite = Qt::white;
inline const QColor GalleryShadow = QColor(48, 48, 48);

// Draws the layout's inner area: the design picture, then each card from the
// lower up as its dark edge (moved right and down by the depth), its light
// edge (moved left and up) and its band. What no card or picture covers is
// the shadow's colour.
QImage drawGallery(const QImage& picture, const GalleryLayout& layout, const GalleryLook& look);

}  // namespace wz
