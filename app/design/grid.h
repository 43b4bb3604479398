// The design's grid of cells, its size and origin, kept in the engine's grid
// store and read and written here as typed values. Every write announces the
// cells it touched (or the size) through gridEvents(); the drawing
// primitives announce the rectangle they may have touched. Cells outside
// 0..GridLast make writers do nothing and readers return empty cells, as the
// store does.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include "design_engine.h"

namespace wz::design {

using Cell = eng::Cell;
inline constexpr int GridLast = eng::GridLast;
inline constexpr int GridSide = eng::GridSide;
inline constexpr int ColumnBytes = eng::ColumnBytes;

// Every cell of the grid, as one rectangle.
inline QRect wholeGrid() { return QRect(0, 0, GridSide, GridSide); }

class Grid {
 public:
  Cell cell(int x, int y) const;
  // Whether the cell holds a stitch of either half.
  bool isUsed(int x, int y) const;
  // A full stitch (colour 0 empties the cell).
  void setFull(int x, int y, int colour);
  // A colour above the palette's count is stored as 0.
  void setColor1(int x, int y, int colour);
  void setColor2(int x, int y, int colour);
  void setDirection(int x, int y, int direction);

  // The design's size in cells (its bounds).
  int width() const;
  int height() const;
  // Announced even when the bounds stay: a design brought back or read in
  // is laid out again, at the corner set before.
  void setSize(int width, int height);
  // The design cell the renderers start from: the view's top-left corner.
  // The view keeps it in step with its scrolling, so it announces nothing;
  // a restore sets it before the size, whose announcement shows it.
  QPoint origin() const { return m_origin; }
  void setOrigin(int x, int y);

  // Whole columns of cells, ColumnBytes bytes each: Color1, Color2 and
  // Direction of rows 0 up to the grid's last.
  void readColumn(int x, char* cells) const;
  void writeColumn(int x, const char* cells);
  // Empties every cell.
  void clear();

  // The engine's undo copy of grid and palette: taken, and put back (the
  // whole grid and the palette announced).
  void keepUndoCopy();
  void restoreUndoCopy();

  // The chart's data block (cells and palette) appended to / read from the
  // file at `path`; false when it could not be written or read (a failed read
  // leaves the grid and palette as they were, or the grid empty).
  bool saveDataBlock(const QString& path) const;
  bool loadDataBlock(const QString& path);

  // Full stitches along a line, in a rectangle's area or outline, or in an
  // ellipse's box, all in design cells; colour 0 empties.
  void line(int x1, int y1, int x2, int y2, int colour);
  void block(int x1, int x2, int y1, int y2, int colour, bool filled);
  void circle(int x1, int y1, int x2, int y2, int colour, bool filled);
  // Moves the band of columns x1..x2 across by dx, then the band of rows
  // y1..y2 down by dy, over the whole design, emptying what they leave. The
  // bands and their new places must lie inside the grid.
  void translate(int x1, int x2, int y1, int y2, int dx, int dy);

 private:
  void announceCell(int x, int y, const Cell& was);
  QPoint m_origin;
};

// The design's one grid.
Grid& grid();

}  // namespace wz::design
