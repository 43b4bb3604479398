/*
 * Checks the engine's 1000 x 1000 grid of 3-byte cells, which hold the first colour, the second
 * colour and the direction. The tests go through the setters, GetAll, GetUsed and column copies.
 * They also cover coordinates outside the grid and the undo copy kept by Copy_To_Buffer and
 * Restore.
 */
#include <string>

#include "engine_fixture.h"

namespace wz::test {
namespace {

class GridTest : public EngineTest {};

TEST_F(GridTest, SetFullOnASplitCellLeavesAFullStitch) {
  setCell(3, 4, {2, 5, 1});
  eng::SetFull(v16(3), v16(4), v16(7));
  // A full stitch clears the second colour and the direction.
  EXPECT_EQ(cellOf(3, 4), (CellBytes{7, 0, 0}));
}

TEST_F(GridTest, SetFullKeepsTheLowByteOfTheColour) {
  // The colour 0x0105 is stored as 5, its low byte.
  eng::SetFull(v16(1), v16(1), v16(0x0105));
  EXPECT_EQ(cellOf(1, 1), (CellBytes{5, 0, 0}));
}

TEST_F(GridTest, SetColor1StoresZeroAboveMaxPal) {
  eng::SetMaxPal(v16(50));
  struct Case {
    int colour, stored;
  } cases[] = {{50, 50}, {51, 0}, {1, 1}, {100, 0}};
  for (const Case& c : cases) {
    setCell(0, 0, {9, 8, 2});
    eng::SetColor1(v16(0), v16(0), v16(c.colour));
    EXPECT_EQ(cellOf(0, 0), (CellBytes{c.stored, 8, 2})) << "colour " << c.colour;
  }
}

TEST_F(GridTest, HalfStitchWritersTouchOnlyTheirField) {
  setCell(2, 2, {4, 0, 0});
  eng::SetColor2(v16(2), v16(2), v16(6));
  eng::SetDirect(v16(2), v16(2), v16(2));
  EXPECT_EQ(cellOf(2, 2), (CellBytes{4, 6, 2}));
}

TEST_F(GridTest, GetAllWritesTheThreeFieldsAndTellsUse) {
  int16_t c1 = 9, c2 = 9, d = 9;
  // For an empty cell the result is 0, and all three outputs are still overwritten, from 9 to 0.
  EXPECT_EQ(eng::GetAll(v16(5), v16(5), &c1, &c2, &d), 0);
  EXPECT_EQ((CellBytes{c1, c2, d}), (CellBytes{0, 0, 0}));

  // Colour 0 with colour 3 in the second half still counts as used.
  setCell(5, 5, {0, 3, 1});  // only the second half is stitched
  EXPECT_EQ(eng::GetAll(v16(5), v16(5), &c1, &c2, &d), 1);
  EXPECT_EQ((CellBytes{c1, c2, d}), (CellBytes{0, 3, 1}));
  EXPECT_EQ(eng::GetUsed(v16(5), v16(5)), 1);
}

TEST_F(GridTest, FieldsReadBackSignExtended) {
  setCell(7, 7, {-3, -128, -1});
  EXPECT_EQ(cellOf(7, 7), (CellBytes{-3, -128, -1}));
  // The fields sum to -132, so the cell is not counted as used.
  EXPECT_EQ(eng::GetUsed(v16(7), v16(7)), 0) << "a negative sum is not a stitch";
}

TEST_F(GridTest, CellsAreAddressedColumnFirstUpTo999) {
  eng::SetFull(v16(999), v16(999), v16(1));
  eng::SetFull(v16(10), v16(20), v16(2));
  EXPECT_EQ(cellOf(999, 999).c1, 1);
  EXPECT_EQ(cellOf(10, 20).c1, 2);
  // Reading (20, 10) shows that x and y are not swapped.
  EXPECT_EQ(cellOf(20, 10).c1, 0);
}

TEST_F(GridTest, CoordinatesOutsideTheGridChangeAndReadNothing) {
  eng::SetMaxPal(v16(50));
  // The coordinates are one past each end, one before each start, and the extremes of a 16-bit
  // value.
  const int outside[][2] = {{1000, 0}, {0, 1000}, {-1, 0}, {0, -1}, {32767, -32768}};
  for (const auto& p : outside) {
    eng::SetFull(v16(p[0]), v16(p[1]), v16(5));
    eng::SetColor1(v16(p[0]), v16(p[1]), v16(5));
    eng::SetColor2(v16(p[0]), v16(p[1]), v16(5));
    eng::SetDirect(v16(p[0]), v16(p[1]), v16(1));
    EXPECT_EQ(cellOf(p[0], p[1]), (CellBytes{0, 0, 0}));
    int16_t c1 = 9, c2 = 9, d = 9;
    EXPECT_EQ(eng::GetAll(v16(p[0]), v16(p[1]), &c1, &c2, &d), 0);
  }
  eng::SetBounds(v16(999), v16(999));
  // A pass over the whole grid would mark colour 5 if any of those writes had reached a cell.
  eng::SetInUse();
  EXPECT_EQ(eng::GetInUse(v16(5)), 0) << "no cell inside the grid changed";
}

TEST_F(GridTest, OriginAndBoundsAreKeptAsSet) {
  eng::SetOrigin(v16(12), v16(34));
  eng::SetBounds(v16(640), v16(480));
  EXPECT_EQ(eng::GetBoundsX(), 640);
  EXPECT_EQ(eng::GetBoundsY(), 480);
}

TEST_F(GridTest, InitArrayKeepsTheUndoCopySoRestoreBringsTheDesignBack) {
  eng::SetMaxPal(v16(7));
  setCell(1, 2, {3, 4, 2});
  eng::Copy_To_Buffer();
  // InitArray clears the grid but leaves the undo copy made just before it.
  EXPECT_EQ(eng::InitArray(), 1);
  eng::SetMaxPal(v16(12));
  EXPECT_EQ(cellOf(1, 2), (CellBytes{0, 0, 0}));
  eng::Restore();
  EXPECT_EQ(cellOf(1, 2), (CellBytes{3, 4, 2}));
  // The count of 12 set after the copy is replaced by the saved 7.
  EXPECT_EQ(eng::GetMaxPal(), 7) << "the palette comes back with the grid";
}

TEST_F(GridTest, AColumnComesOutAndGoesBackWhole) {
  eng::SetMaxPal(v16(7));
  setCell(4, 0, {3, 4, 2});
  setCell(4, 999, {5, 0, 0});
  std::string cells(3000, 'x');
  eng::GetColumn(v16(4), cells.data());
  // Each cell takes 3 bytes in row order, so row 999 starts at 2997.
  EXPECT_EQ(cells.substr(0, 3), std::string("\x03\x04\x02"));
  EXPECT_EQ(cells.substr(2997, 3), std::string("\x05\0\0", 3));
  eng::SetColumn(v16(6), cells.data());
  EXPECT_EQ(cellOf(6, 0), (CellBytes{3, 4, 2}));
  EXPECT_EQ(cellOf(6, 999), (CellBytes{5, 0, 0}));
  // The buffer is first filled with the data of column 4, so the zeros here come from the call.
  eng::GetColumn(v16(1000), cells.data());
  EXPECT_EQ(cells, std::string(3000, '\0')) << "outside the grid: empty";
  eng::SetColumn(v16(-1), cells.data());  // ignored
}

}  // namespace
}  // namespace wz::test
