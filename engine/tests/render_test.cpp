/*
 * Tests how the engine's renderers paint cells onto off-screen surfaces: coloured blocks
 * (DrawBlocks, DrawBlock), font glyph symbols (DrawSymbols, DrawSymbol), cross stitches over a
 * tiled texture (DrawStitches, DrawStitch) and a one-pixel-per-cell miniature (Render). SetUp
 * gives six threads with distinct colours and a 10 by 10 design. Each test compares pixels with
 * the fixture's threadColour, altColour and ClothColour. Symbols are compared with the same glyph
 * drawn on its own through inkOf, so their expected position and point size show up as exact pixel
 * sets.
 */
#include "surface_fixture.h"

namespace wz::test {
namespace {

using platform::Rgb;

class RenderTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // Thread i gets symbol code 33 + i, so thread 2 draws code 35 and thread 3 draws code 36, as
    // the symbol tests expect.
    palette(6);
    eng::SetBounds(v16(10), v16(10));
  }
  // cols and rows are passed by reference because DrawBlocks writes the clamped view size back
  // into them. The fill output is not checked.
  void drawBlocks(int32_t dc, int16_t& cols, int16_t& rows, int cell, int mode = 0) {
    int16_t fill = 0;
    eng::DrawBlocks(&dc, &cols, &rows, v16(cell), v16(cell), v16(mode), &fill);
  }
  void drawSymbols(int32_t dc, int cols, int rows, int cell, double size, int mode = 0) {
    eng::DrawSymbols(&dc, v16(cols), v16(rows), v16(cell), v16(cell), v16(mode), &size);
  }
  // The colours of one cell's upper-right and lower-left corner pixels.
  static std::pair<Rgb, Rgb> corners(int32_t dc, int i, int j, int cell) {
    // For cell 8 at (0, 0), these are pixels (7, 0) and (0, 7), which lie on opposite sides of
    // either diagonal.
    return {pixel(dc, i * cell + cell - 1, j * cell), pixel(dc, i * cell, j * cell + cell - 1)};
  }
};

TEST_F(RenderTest, BlocksClampTheViewToTheDesignAndWriteItBack) {
  eng::SetBounds(v16(200), v16(150));
  int32_t dc = surface(50, 50);
  // A 300 by 400 view asked of a 200 by 150 design comes back as 200 by 150.
  int16_t cols = 300, rows = 400;
  drawBlocks(dc, cols, rows, 1);
  EXPECT_EQ(cols, 200);
  EXPECT_EQ(rows, 150);
}

TEST_F(RenderTest, BlocksPullTheOriginBackToTheDesignsEdge) {
  eng::SetBounds(v16(200), v16(200));
  // The only inked cell is column 101. With 100 columns from origin 150 the view would pass the
  // design's edge, so pixel column 0 must show cell 101.
  eng::SetFull(v16(101), v16(0), v16(3));
  eng::SetOrigin(v16(150), v16(0));
  int32_t dc = surface(100, 10);
  int16_t cols = 100, rows = 10;
  drawBlocks(dc, cols, rows, 1);
  EXPECT_EQ(pixel(dc, 0, 0), threadColour(3)) << "origin moved to 101";
}

TEST_F(RenderTest, BlocksShowThreadOrAlternativeColoursAndClothForEmptyCells) {
  eng::SetFull(v16(0), v16(0), v16(1));
  eng::SetFull(v16(2), v16(1), v16(4));
  for (int mode : {0, 1}) {
    // With 5-pixel cells, the 3 by 2 view covers pixels 0 to 14 across and 0 to 9 down of the 40
    // by 40 surface.
    int32_t dc = surface(40, 40);
    int16_t cols = 3, rows = 2;
    drawBlocks(dc, cols, rows, 5, mode);
    EXPECT_EQ(pixel(dc, 4, 4), mode ? altColour(1) : threadColour(1));
    // Pixels (10, 5) and (14, 9) are the first and last pixels of cell (2, 1). Pixel (5, 0) is in
    // the empty cell (1, 0).
    EXPECT_EQ(pixel(dc, 10, 5), mode ? altColour(4) : threadColour(4));
    EXPECT_EQ(pixel(dc, 14, 9), mode ? altColour(4) : threadColour(4));
    EXPECT_EQ(pixel(dc, 5, 0), ClothColour);
    EXPECT_EQ(pixel(dc, 15, 0), platform::White) << "nothing outside the view";
  }
}

TEST_F(RenderTest, SplitBlocksFillTheSecondTriangleInColor2OrCloth) {
  setCell(0, 0, {1, 2, 1});  // falling diagonal: Color2 upper right
  setCell(1, 0, {3, 0, 1});  // second half bare: cloth
  setCell(2, 0, {4, 5, 2});  // rising diagonal: Color2 lower right
  setCell(3, 0, {6, 2, 3});  // direction 3: no triangle
  int32_t dc = surface(32, 8);
  int16_t cols = 4, rows = 1;
  drawBlocks(dc, cols, rows, 8);
  // Direction 1 puts Color2 in the upper-right triangle and Color1 in the lower-left.
  EXPECT_EQ(corners(dc, 0, 0, 8), std::make_pair(threadColour(2), threadColour(1)));
  EXPECT_EQ(corners(dc, 1, 0, 8), std::make_pair(ClothColour, threadColour(3)));
  EXPECT_EQ(pixel(dc, 16, 0), threadColour(4)) << "upper left keeps Color1";
  // Pixel (23, 7) is the lower-right corner of cell 2, where direction 2 puts Color2.
  EXPECT_EQ(pixel(dc, 23, 7), threadColour(5));
  // Direction 3 gives no split, so both corners show Color1.
  EXPECT_EQ(corners(dc, 3, 0, 8), std::make_pair(threadColour(6), threadColour(6)));
}

TEST_F(RenderTest, OneCellBlockMatchesTheWholeViewDrawing) {
  setCell(4, 5, {1, 2, 2});
  int32_t whole = surface(80, 80), single = surface(80, 80);
  int16_t cols = 10, rows = 10;
  drawBlocks(whole, cols, rows, 8);
  // Cell (4, 5) drawn at pixel (32, 40), which is 4 * 8 by 5 * 8, so it covers the same pixels as
  // in the whole-view drawing. ASSERT stops at the first of up to 64 mismatches.
  eng::DrawBlock(&single, v16(4), v16(5), v16(32), v16(40), v16(8), v16(8), v16(0));
  for (int y = 40; y < 48; ++y)
    for (int x = 32; x < 40; ++x)
      ASSERT_EQ(pixel(single, x, y), pixel(whole, x, y)) << x << "," << y;
}

// The pixels of a text drawn alone, to compare a symbol with.
std::vector<QPoint> inkOf(char code, int pointSize, QPoint at) {
  // Collects the black pixels, in row order, of one character drawn with the symbol font at the
  // given point size. The same 60 by 60 scan is used by inkIn, so both lists compare point for
  // point.
  const int32_t h = platform::createSurface(60, 60);
  platform::surfaceFor(h)->text(at, std::string(1, code), {"Pellinor Software", pointSize},
                                platform::Black);
  std::vector<QPoint> ink;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (platform::surfaceFor(h)->pixel(x, y) == platform::Black) ink.push_back({x, y});
  platform::releaseSurface(h);
  return ink;
}

// Scans only the top-left 60 by 60 pixels, so the surfaces checked with it must be at least that
// large.
std::vector<QPoint> inkIn(int32_t dc, Rgb colour) {
  std::vector<QPoint> ink;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (pixel(dc, x, y) == colour) ink.push_back({x, y});
  return ink;
}

TEST_F(RenderTest, FullSymbolsUseTheWholeSizeAndHalfSymbolsHalfOfIt) {
  setCell(0, 0, {2, 0, 0});
  int32_t full = surface(60, 60);
  drawSymbols(full, 1, 1, 20, 10.8);
  // Checking that the ink is not empty first stops an empty symbol from passing as equal to an
  // empty glyph.
  EXPECT_FALSE(inkIn(full, platform::Black).empty());
  EXPECT_EQ(inkIn(full, platform::Black), inkOf(35, 10, {2, 2})) << "symbol 35 at 10 points";

  // Direction 1 with only Color1 set puts the symbol in the lower-left quarter: half the point
  // size, moved 10 pixels down in a 20-pixel cell.
  setCell(0, 0, {2, 0, 1});  // lower-left quarter
  int32_t half = surface(60, 60);
  drawSymbols(half, 1, 1, 20, 10.8);
  EXPECT_EQ(inkIn(half, platform::Black), inkOf(35, 5, {2, 12})) << "at 5 points, 10 pixels down";
}

TEST_F(RenderTest, SymbolsOfSplitCellsGoToTheQuartersOfTheirTriangles) {
  setCell(0, 0, {0, 3, 1});  // only Color2: upper-right quarter
  int32_t dc = surface(60, 60);
  // Mode 1 is asked for, so the symbol appears in altColour(3), not black. Its quarter sits 10
  // pixels to the right, at (12, 2).
  drawSymbols(dc, 1, 1, 20, 10.8, 1);
  EXPECT_EQ(inkIn(dc, altColour(3)), inkOf(36, 5, {12, 2}))
      << "coloured symbols use the alternative colour";

  setCell(0, 0, {6, 2, 3});  // direction 3: no symbol
  int32_t none = surface(60, 60);
  drawSymbols(none, 1, 1, 20, 10.8);
  EXPECT_TRUE(inkIn(none, platform::Black).empty());
}

TEST_F(RenderTest, OneCellSymbolKeepsTheBackgroundUnlessAskedToClear) {
  setCell(7, 7, {1, 0, 0});
  const platform::Rgb green = platform::rgb(0, 200, 0);
  for (int16_t clear : {0, 1}) {
    int32_t dc = surface(60, 60, green);
    double size = 20;
    // Draws cell (7, 7) into a 30 by 30 box at pixel (0, 0). Pixel (29, 29), the box's last pixel,
    // shows whether the background was painted white or left green.
    eng::DrawSymbol(&dc, v16(7), v16(7), v16(0), v16(0), v16(30), v16(30), v16(0), &clear, &size);
    EXPECT_FALSE(inkIn(dc, platform::Black).empty());
    EXPECT_EQ(pixel(dc, 29, 29), clear ? platform::White : green) << "clear " << clear;
  }
}

TEST_F(RenderTest, StitchesAreInsetCrossesWithPensScaledByStrands) {
  setCell(0, 0, {1, 0, 0});
  // The texture is light blue and the stitch is drawn on a 16 by 16 surface, so any pixel outside
  // the one 8-pixel cell shows where the texture lands.
  int32_t texture = surface(64, 64, platform::rgb(200, 200, 255));
  int32_t dc = surface(16, 16);
  eng::DrawStitches(&dc, &texture, v16(1), v16(1), v16(8));
  EXPECT_EQ(pixel(dc, 4, 4), threadColour(1)) << "the crossing";
  EXPECT_EQ(pixel(dc, 2, 2), threadColour(1));
  EXPECT_EQ(pixel(dc, 6, 2), threadColour(1));
  EXPECT_EQ(pixel(dc, 0, 4), platform::rgb(200, 200, 255)) << "inset: cloth at the edge";
  EXPECT_EQ(pixel(dc, 15, 15), platform::rgb(200, 200, 255)) << "the texture tiles the view";

  // Sets thread 1's strand count and counts thread-coloured pixels in a fresh 8 by 8 stitch, so a
  // wider pen shows as more ink.
  auto inkCount = [&](int strands) {
    int16_t n = int16_t(strands);
    eng::SetPalStrands(v16(1), &n);
    int32_t s = surface(8, 8);
    eng::DrawStitch(&s, &texture, v16(0), v16(0), v16(8));
    int count = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) count += pixel(s, x, y) == threadColour(1);
    return count;
  };
  EXPECT_GT(inkCount(2), inkCount(1)) << "pen width 4 for two strands, 2 for one";
}

TEST_F(RenderTest, HalfStitchesDrawTheirDiagonalAndTheirOwnArm) {
  setCell(0, 0, {1, 0, 1});  // lower-left half only
  int32_t texture = surface(64, 64, platform::White);
  int32_t dc = surface(21, 21);
  int16_t one = 1;
  eng::SetPalStrands(v16(1), &one);
  eng::DrawStitch(&dc, &texture, v16(0), v16(0), v16(21));
  // Cell 21: k = 17, arms run from the centre (10, 10) to the corner (4, 17).
  EXPECT_EQ(pixel(dc, 7, 13), threadColour(1)) << "its arm";
  EXPECT_EQ(pixel(dc, 14, 7), platform::White) << "no arm to the other corner";
}

TEST_F(RenderTest, MiniatureIsOnePixelPerCellOverTheWholeDesignIgnoringTheOrigin) {
  // The origin (2, 1) is set only to show that the miniature ignores it: pixel (x, y) is cell (x,
  // y).
  eng::SetBounds(v16(3), v16(2));
  eng::SetOrigin(v16(2), v16(1));
  setCell(0, 0, {1, 0, 0});
  setCell(1, 1, {2, 5, 1});
  setCell(3, 2, {4, 0, 0});  // the pass includes the row and column just outside
  int32_t dc = surface(6, 6);
  eng::Render(&dc);
  EXPECT_EQ(pixel(dc, 0, 0), threadColour(1));
  EXPECT_EQ(pixel(dc, 1, 1), threadColour(2)) << "split cells show Color1 only";
  EXPECT_EQ(pixel(dc, 2, 0), ClothColour);
  EXPECT_EQ(pixel(dc, 3, 2), threadColour(4));
  // Pixel (4, 0) is past the pass, so it keeps the surface's white.
  EXPECT_EQ(pixel(dc, 4, 0), platform::White);
}

TEST_F(RenderTest, AHandleThatNamesNoSurfaceDrawsNothing) {
  eng::SetFull(v16(0), v16(0), v16(1));
  // A real surface beside the bad handles: none of the drawing may land on it.
  const int32_t real = surface(40, 40);
  // copy() takes a separate snapshot, so drawing on the surface cannot change the image it is
  // compared with.
  const QImage before = platform::surfaceFor(real)->image().copy();
  // Zero, a large value and an offset from a live handle: none of them is the handle of the real
  // surface.
  for (int32_t none : {0, 0x7FFF0000, real + 1000}) {
    int16_t cols = 5, rows = 5, fill = 0;
    double size = 10;
    eng::DrawBlocks(&none, &cols, &rows, v16(8), v16(8), v16(0), &fill);
    eng::DrawSymbols(&none, v16(5), v16(5), v16(8), v16(8), v16(0), &size);
    eng::DrawStitches(&none, &none, v16(5), v16(5), v16(8));
    eng::Render(&none);
  }
  EXPECT_EQ(platform::surfaceFor(real)->image(), before);
}

}  // namespace
}  // namespace wz::test
