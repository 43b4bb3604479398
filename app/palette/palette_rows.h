// How one thread's row of the palette panel looks: a 20-pixel band with
// the selection highlight, the colour swatch, the symbol, the in-use tick,
// the symbol in its alternative colour and on it, the number, the strands
// and the information text. The name is left to the status band and the
// row's tooltip.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "palette_entry.h"

class QPainter;

namespace wz::palette {

constexpr int RowHeight = 20;
constexpr int PanelRows = 90;
constexpr int SurfaceHeight = RowHeight * PanelRows;  // room for 90 threads

// Where a row's thread number begins.
constexpr int NumberX = 120;
// Where a row's strands text begins when every number fits before it.
constexpr int StrandsX = 215;
// The font of a row's number, strands and information.
QFont rowTextFont();

// Where a row's strands text begins so that none of `numbers`, nor any
// thread number of the longest length a catalogue holds, runs into it in
// `font`: StrandsX unless a number is wider than the room the rows have
// always given it. A drawing surface this wide shows every number whole.
int strandsColumn(const QFont& font, const QStringList& numbers = {});

inline int rowTop(int i) { return RowHeight * i - RowHeight; }
// Pixels high that `rows` rows take, and at least one row.
inline int imageHeight(int rows) { return RowHeight * std::max(1, rows); }
// The thread whose row holds y (may be beyond the palette).
inline int rowAt(int y) { return y / RowHeight + 1; }

// The symbols' font of a panel whose symbol font is `family`.
QFont symbolFace(const QString& family);

// The fonts are made once for all the rows a redraw draws: a font made
// anew for each row is looked up anew.
struct RowLook {
  int width = 0;         // of the drawing surface
  bool current = false;  // highlighted
  QFont symbolFont;      // symbolFace()
  QFont textFont = rowTextFont();
  QColor highlight;  // the system's button face
  QColor background = Qt::white;
  int strandsX = StrandsX;  // from strandsColumn
};

// Draws thread i's row, whose entry in the engine's palette is `entry`.
void drawPaletteRow(QPainter& p, int i, const PaletteEntry& entry, const RowLook& look);

// The scroll bar's maximum, in rows, for a panel `visibleHeight` high.
int paletteScrollMaximum(int maxPal, int visibleHeight);

}  // namespace wz::palette
