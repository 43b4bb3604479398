// Typed calls into the engine's design: cells, bounds, origin, palette
// colours, the undo copy, the renderers and the drawing primitives. The
// engine takes every value by address; these keep that in this folder.
#pragma once

#include <cstdint>

namespace wz::eng {

struct Cell {
  int16_t Color1 = 0, Color2 = 0, Direction = 0;
  bool operator==(const Cell&) const = default;
};

// The grid's cells run 0..GridLast in both directions.
inline constexpr int GridLast = 998;

Cell cell(int x, int y);
void setFull(int x, int y, int colour);
void setColor1(int x, int y, int colour);
void setColor2(int x, int y, int colour);
void setDirection(int x, int y, int direction);
// Whether the cell holds a stitch of either half.
bool isUsed(int x, int y);

int boundsX();
int boundsY();
void setBounds(int x, int y);
void setOrigin(int x, int y);

int maxPal();
int32_t palColor(int index);
void setPalColor(int index, int32_t colour);

// Whole columns of cells, ColumnBytes bytes each: Color1, Color2 and
// Direction of rows 0 up to the grid's last.
inline constexpr int GridSide = 1000;
inline constexpr int ColumnBytes = GridSide * 3;
void readColumn(int x, char* cells);
void writeColumn(int x, const char* cells);

// The engine's undo copy of grid and palette.
void copyToBuffer();
void restoreBuffer();

// What the design view shows; the numbers are the stored view modes.
enum class ViewStyle {
  ColourBlocks = 0,
  BlackSymbols = 1,
  ColourSymbols = 2,
  SymbolsOnColour = 3,
  Stitched = 4
};

struct RenderArea {
  int32_t surface = 0;
  int cols = 0, rows = 0;  // whole cells
  int cellPixels = 8;
  int32_t clothSurface = 0;  // the stitched view's texture
  double symbolPoints = 4.8;
};
// The cells of the view from the origin on, in one style, onto a surface.
// The symbol styles but symbols on colour clear the surface to white first.
void render(const RenderArea& area, ViewStyle style);
// One cell in one style: design cell (x, y) into view cell (column, row).
// The symbol styles draw a symbol only for a stitched cell.
void renderCell(const RenderArea& area, ViewStyle style, int x, int y, int column, int row);

// Full stitches along a line, in a rectangle or ellipse (view cells for the
// ellipse, design cells for the others); colour 0 empties.
void doLine(int x1, int y1, int x2, int y2, int colour);
void fillBlock(int x1, int x2, int y1, int y2, int colour, bool filled);
// Moves the band of columns x1..x2 across by dx, then the band of rows
// y1..y2 down by dy, over the whole design, emptying what they leave. The
// bands and their new places must lie inside the grid.
void translate(int x1, int x2, int y1, int y2, int dx, int dy);
void addCircle(int x1, int y1, int x2, int y2, int colour, bool filled);

}  // namespace wz::eng
