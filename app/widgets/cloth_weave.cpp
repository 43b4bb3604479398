/*
 * Builds 16 x 16 cloth tiles by filling a tile with the hole colour and then painting lists of
 * inclusive boxes (and, for Aida, single pixels) over it in the thread and shade colours, then
 * repeats the tile into a 64 x 64 texture. clothTexture derives all four colours from one base
 * colour with darker and picks the lists for the weave. chooserClothPreview reuses the Aida tile
 * with black holes and shades stepped from each other. Later lists paint over earlier ones, so the
 * order of the boxes calls decides which colour wins where boxes overlap.
 */
#include "cloth_weave.h"

#include <QPainter>
#include <algorithm>

namespace wz {

namespace {

// Texture is four Tiles across, so repeated draws 4 x 4 = 16 copies.
constexpr int Tile = 16, Texture = 64;

// A box {1, 0, 6, 0} covers the six pixels x = 1..6 on row 0, since both corners count.
struct Box {
  int x1, y1, x2, y2;  // both corners included
};

// The Aida tile, shared by the stitched view and the colour chooser.
const Box AidaThread[] = {{0, 1, 7, 6}, {8, 9, 15, 14}, {9, 0, 14, 7}, {1, 8, 6, 15}};
const Box AidaShade2[] = {{1, 0, 6, 0}, {1, 7, 6, 7},   {9, 8, 14, 8}, {9, 15, 14, 15},
                          {8, 1, 8, 6}, {15, 1, 15, 6}, {0, 9, 0, 14}, {7, 9, 7, 14}};
const Box AidaShade1Lines[] = {{5, 1, 6, 1},   {2, 2, 3, 2},    {6, 3, 7, 3},     {0, 5, 2, 5},
                               {4, 5, 6, 5},   {1, 10, 1, 12},  {1, 15, 4, 15},   {2, 8, 2, 10},
                               {2, 12, 2, 14}, {4, 8, 4, 15},   {6, 8, 6, 9},     {6, 11, 6, 12},
                               {6, 14, 6, 15}, {9, 1, 9, 2},    {9, 5, 9, 6},     {10, 0, 10, 1},
                               {10, 3, 10, 7}, {12, 2, 12, 7},  {14, 0, 14, 1},   {14, 3, 14, 7},
                               {8, 10, 9, 10}, {8, 13, 10, 13}, {13, 10, 14, 10}, {12, 12, 14, 12}};
const QPoint AidaShade1Pixels[] = {
    {1, 1},  {0, 3},   {2, 3},  {4, 3},   {1, 8},   {3, 9},  {3, 11},  {3, 13},  {5, 10},
    {5, 12}, {5, 14},  {11, 1}, {11, 3},  {11, 5},  {13, 0}, {13, 2},  {13, 4},  {13, 6},
    {10, 9}, {11, 10}, {13, 9}, {10, 11}, {15, 11}, {9, 12}, {15, 13}, {12, 14}, {14, 14}};

const Box EvenThread[] = {{0, 1, 7, 6}, {8, 9, 15, 14}};
const Box EvenShade1[] = {{9, 0, 14, 7}, {1, 8, 6, 15}};
const Box EvenShade2[] = {{1, 0, 6, 0}, {1, 7, 7, 7},   {9, 8, 14, 8}, {9, 15, 15, 15},
                          {8, 1, 8, 6}, {15, 1, 15, 7}, {0, 9, 0, 14}, {7, 9, 7, 15}};

const Box OpenThread[] = {{0, 2, 9, 5}, {7, 10, 15, 13}, {0, 10, 1, 13}, {15, 2, 15, 5}};
const Box OpenShade1[] = {{2, 0, 5, 1}, {10, 0, 13, 9}, {2, 7, 5, 15}, {10, 15, 13, 15}};
const Box OpenShade2[] = {{2, 6, 5, 6}, {14, 2, 14, 5}, {6, 10, 6, 13}, {10, 14, 13, 14}};

template <std::size_t N>
void boxes(QImage& tile, const Box (&list)[N], const QColor& colour) {
  // Every pixel of every box is set in list order, so a later box overwrites an earlier one where
  // they meet.
  for (const Box& b : list)
    for (int y = b.y1; y <= b.y2; ++y)
      for (int x = b.x1; x <= b.x2; ++x) tile.setPixelColor(x, y, colour);
}

// Shade 1 goes on last, so it wins inside the thread boxes, e.g. line {5, 1, 6, 1} lies within
// thread box {0, 1, 7, 6}.
QImage aidaTile(const QColor& holes, const QColor& thread, const QColor& shade1,
                const QColor& shade2) {
  QImage tile(Tile, Tile, QImage::Format_RGB32);
  tile.fill(holes);
  boxes(tile, AidaThread, thread);
  boxes(tile, AidaShade2, shade2);
  boxes(tile, AidaShade1Lines, shade1);
  for (const QPoint& p : AidaShade1Pixels) tile.setPixelColor(p, shade1);
  return tile;
}

// Four by four copies of the tile.
QImage repeated(const QImage& tile) {
  // The image starts unfilled; the 16 draws at steps of 16 cover all 64 x 64 pixels.
  QImage texture(Texture, Texture, QImage::Format_RGB32);
  QPainter p(&texture);
  for (int y = 0; y < Texture; y += Tile)
    for (int x = 0; x < Texture; x += Tile) p.drawImage(x, y, tile);
  return texture;
}

}  // namespace

// Each channel stops at 0: (100, 50, 20) less 30 gives (70, 20, 0). The result is opaque whatever
// the input's alpha.
QColor darker(const QColor& colour, int amount) {
  return QColor(std::max(0, colour.red() - amount), std::max(0, colour.green() - amount),
                std::max(0, colour.blue() - amount));
}

QImage clothTexture(const QColor& colour, ClothWeave weave) {
  // For (200, 180, 160): s1 (170, 150, 130), s2 (140, 120, 100), holes (90, 70, 50).
  const QColor s1 = darker(colour, 30), s2 = darker(colour, 60), holes = darker(colour, 110);
  QImage tile(Tile, Tile, QImage::Format_RGB32);
  // Even and open weaves paint onto this hole-filled tile; Aida replaces it whole, since aidaTile
  // fills its own.
  tile.fill(holes);
  switch (weave) {
    case ClothWeave::Aida:
      tile = aidaTile(holes, colour, s1, s2);
      break;
    case ClothWeave::EvenWeave:
      boxes(tile, EvenThread, colour);
      boxes(tile, EvenShade1, s1);
      boxes(tile, EvenShade2, s2);
      break;
    case ClothWeave::OpenWeave:
      boxes(tile, OpenThread, colour);
      boxes(tile, OpenShade1, s1);
      boxes(tile, OpenShade2, s2);
      break;
  }
  return repeated(tile);
}

QImage chooserClothPreview(const QColor& colour) {
  // c2 comes to the colour less 60, floored at 0: 40 gives c1 10 and c2 0.
  const QColor c1 = darker(colour, 30), c2 = darker(c1, 30);
  return repeated(aidaTile(Qt::black, colour, c1, c2));
}

}  // namespace wz
