// The area buffer: the program's motif in memory. Copy and move fill it from a
// selection, motif files and text fill it from outside, the flips and
// rotations turn it, and the paste tool stamps it into the design.
#pragma once

#include <cstdint>
#include <vector>

#include "back_stitches.h"
#include "french_knots.h"

namespace wz::editor {

// One buffer cell, laid out like a grid cell but a byte a field. An all-zero
// cell is transparent when pasted.
struct AreaCell {
  uint8_t Color1 = 0, Color2 = 0, Direction = 0;

  bool isEmpty() const { return Color1 == 0 && Color2 == 0; }
  bool operator==(const AreaCell&) const = default;
};

// A block of w × h cells with the knots, beads and backstitches that go with
// it, in grid-line coordinates from the block's top-left corner (whole
// numbers lie on grid lines, so (j + 0.5, i + 0.5) is the middle of the cell
// at row i, column j). Cells are stored row by row: row i, column j is
// cells[i * w + j].
struct AreaBlock {
  int w = 0, h = 0;
  std::vector<AreaCell> cells;
  FrenchKnots BufferKnots;
  BackStitches BufferBackStitches;

  // A block of w × h empty cells and no knots or backstitches.
  static AreaBlock empty(int w, int h);

  AreaCell& at(int row, int column) { return cells[std::size_t(row) * w + column]; }
  const AreaCell& at(int row, int column) const { return cells[std::size_t(row) * w + column]; }
  bool contains(int row, int column) const {
    return row >= 0 && row < h && column >= 0 && column < w;
  }
  // Whether the cell vector matches the size and the size is within the buffer.
  bool isValid() const;

  bool operator==(const AreaBlock&) const = default;
};

class AreaBuffer {
 public:
  // The longest side a block may have: a 999-cell selection fits, and the
  // 45° turn is held to it.
  static constexpr int MaxSide = 1000;

  // Replaces the whole content. A block whose cell vector does not match its
  // size, or whose side is outside 0..MaxSide, leaves the buffer empty.
  void replace(AreaBlock block);
  // An empty buffer (0 × 0, no knots or backstitches).
  void clear();

  const AreaBlock& content() const { return m_block; }
  // The extent; only the differences matter: w = BufferX2 − BufferX1 and
  // h = BufferY2 − BufferY1. A replace or a transform sets BufferX1 and
  // BufferY1 to 0.
  int16_t BufferX1() const { return 0; }
  int16_t BufferY1() const { return 0; }
  int16_t BufferX2() const { return static_cast<int16_t>(m_block.w); }
  int16_t BufferY2() const { return static_cast<int16_t>(m_block.h); }
  int width() const { return m_block.w; }
  int height() const { return m_block.h; }
  const FrenchKnots& BufferKnots() const { return m_block.BufferKnots; }
  const BackStitches& BufferBackStitches() const { return m_block.BufferBackStitches; }

  // Counts every change of the content, so a preview drawn from the buffer
  // can tell that it is out of date.
  uint64_t revision() const { return m_revision; }

  // The transforms, in place (see the free functions below).
  void FlipBufferLeftRight();
  void FlipBufferTopBottom();
  void RotateBuffer90();
  void RotateBuffer45();

 private:
  AreaBlock m_block;
  uint64_t m_revision = 0;
};

// Mirrors the block across its vertical middle: a split cell's halves
// change sides (colours swap, direction 1 ↔ 2); a knot's X becomes w − X.
AreaBlock flippedLeftRight(AreaBlock block);
// Mirrors the block across its horizontal middle (direction 1 ↔ 2, colours
// stay); a knot's Y becomes h − Y.
AreaBlock flippedTopBottom(AreaBlock block);
// A quarter turn clockwise on the screen: the block becomes h wide and w
// high, the cell at row r, column c moves to row c, column h − 1 − r, and a
// point (X, Y) to (h − Y, X).
AreaBlock rotated90(const AreaBlock& block);
// An eighth of a turn clockwise into an n × n block, n = round(2(W + H) ÷
// √2) + 1 with W = w − 1, H = h − 1, held to MaxSide. Points turn about the
// block's middle (w ÷ 2, h ÷ 2) onto the new block's middle (n ÷ 2, n ÷ 2).
// Each new cell takes the old cell nearest to the point it turns back to,
// when that cell lies inside the block; cells keep their bytes. Besides, so
// that nothing is lost within the buffer: every stitched old cell's turned
// middle lies on a stitched new cell, diagonal neighbours stay joined (an
// 8-connected shape stays 8-connected), and every thread of the old cells
// is still there. Knots and backstitches turn with the points, so a knot in
// the middle of the middle cell stays on it.
AreaBlock rotated45(const AreaBlock& block);
// The side of the block rotated45 makes from a w × h block.
int rotated45Side(int w, int h);

}  // namespace wz::editor
