// Whole views far bigger than the renderers' working blocks, random designs,
// against a straightforward drawing of the same cells: the cloth's tiles laid
// one by one, then every cell's lines or characters drawn by the surface's own
// calls in the renderer's order. The pictures must be the same pixel for
// pixel, whatever blocks, caches or stores the renderers use inside.
#include <random>

#include "surface_fixture.h"

namespace wz::test {
namespace {

using platform::Rgb;

class BigViewTest : public DrawingTest {
 protected:
  // Threads 1..20 of one to three strands; cells empty, full, split either
  // way with one half empty now and then, or of an unknown direction.
  void randomDesign(int across, int down, unsigned seed) {
    palette(20);
    std::mt19937 random(seed);
    for (int i = 1; i <= 20; ++i) {
      int16_t strands = int16_t(1 + random() % 3);
      eng::SetPalStrands(v16(i), &strands);
    }
    eng::SetBounds(v16(across), v16(down));
    for (int x = 0; x < across; ++x) {
      for (int y = 0; y < down; ++y) {
        const int kind = int(random() % 20), c1 = int(random() % 21), c2 = int(random() % 21);
        if (kind < 2) continue;
        if (kind < 15)
          setCell(x, y, {1 + c1 % 20, 0, 0});
        else
          setCell(x, y, {c1, c2, kind == 19 ? 3 : 1 + kind % 2});
      }
    }
  }
  // A texture whose every pixel differs, so a misplaced tile shows.
  int32_t texture() {
    const int32_t t = surface(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        platform::surfaceFor(t)->setPixel(x, y, platform::rgb(x * 4, y * 4, 90));
    return t;
  }
};

platform::Pen pen(int index, int cell) {
  return {eng::GetPalColor(v16(index)), eng::GetPalStrands(v16(index)) * (cell / 7 + 1), false};
}

// The drawn stitches of every cell, as the renderer is asked to draw them.
void straightStitches(platform::Surface& dc, const platform::Surface& texture, QPoint origin,
                      int cols, int rows, int cell) {
  const QRect whole(0, 0, 64, 64);
  for (int a = 0; a <= cols / 8; ++a)
    for (int b = 0; b <= rows / 8; ++b)
      dc.stretchFrom(texture, whole, QRect(a * 8 * cell, b * 8 * cell, 8 * cell, 8 * cell),
                     platform::RasterOp::Copy);
  const int k = int(cell * 0.85);
  for (int i = 0; i <= cols; ++i) {
    for (int j = 0; j <= rows; ++j) {
      const CellBytes c = cellOf(origin.x() + i, origin.y() + j);
      if (c.c1 + c.c2 <= 0) continue;
      const int x0 = i * cell, y0 = j * cell;
      const int xl = x0 + cell - k, xr = x0 + k, yt = y0 + cell - k, yb = y0 + k;
      const QPoint centre(x0 + cell / 2, y0 + cell / 2);
      if (c.dir == 0) {
        dc.line({xr, yb}, {xl, yt}, pen(c.c1, cell));
        dc.line({xr, yt}, {xl, yb}, pen(c.c1, cell));
      } else if (c.dir == 1) {
        if (c.c1)
          dc.line({xr, yb}, {xl, yt}, pen(c.c1, cell)), dc.line(centre, {xl, yb}, pen(c.c1, cell));
        if (c.c2)
          dc.line({xr, yb}, {xl, yt}, pen(c.c2, cell)), dc.line(centre, {xr, yt}, pen(c.c2, cell));
      } else if (c.dir == 2) {
        if (c.c1)
          dc.line({xr, yt}, {xl, yb}, pen(c.c1, cell)), dc.line(centre, {xl, yt}, pen(c.c1, cell));
        if (c.c2)
          dc.line({xl, yb}, {xr, yt}, pen(c.c2, cell)), dc.line(centre, {xr, yb}, pen(c.c2, cell));
      }
    }
  }
}

// Pixels that differ, with the first for the message.
std::pair<int, QPoint> differences(const QImage& a, const QImage& b) {
  std::pair<int, QPoint> found{0, {}};
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && found.first++ == 0) found.second = {x, y};
  return found;
}

TEST_F(BigViewTest, StitchedViewsMatchAStraightforwardDrawing) {
  const struct {
    int width, height, cell, across, down, originX, originY;
  } cases[] = {
      {3840, 2160, 3, 999, 999, 0, 0},   // the design's 999 columns in 2997 pixels
      {1300, 700, 8, 400, 300, 17, 9},   // blocks cut at both edges, scrolled
      {1300, 700, 13, 400, 300, 0, 0},   // tiles scaled from the texture
      {3840, 2160, 20, 150, 100, 0, 0},  // the design ends inside the view
  };
  randomDesign(999, 999, 25);
  const int32_t cloth = texture();
  for (const auto& c : cases) {
    eng::SetBounds(v16(c.across), v16(c.down));
    eng::SetOrigin(v16(c.originX), v16(c.originY));
    const int cols = std::min(c.across, c.width / c.cell),
              rows = std::min(c.down, c.height / c.cell);
    int32_t dc = surface(c.width, c.height, platform::rgb(1, 2, 3));
    int32_t straight = surface(c.width, c.height, platform::rgb(1, 2, 3));
    int32_t t = cloth;
    eng::DrawStitches(&dc, &t, v16(cols), v16(rows), v16(c.cell));
    straightStitches(*platform::surfaceFor(straight), *platform::surfaceFor(cloth),
                     {c.originX, c.originY}, cols, rows, c.cell);
    const auto [count, first] =
        differences(platform::surfaceFor(dc)->image(), platform::surfaceFor(straight)->image());
    EXPECT_EQ(count, 0) << c.width << " x " << c.height << " at " << c.cell << " px: first at "
                        << first.x() << ", " << first.y();
  }
}

TEST_F(BigViewTest, SymbolViewsMatchTheirCellsDrawnOneByOne) {
  const struct {
    int width, height, cell, mode;
  } cases[] = {
      {3840, 2160, 3, 0},  // characters of a pixel or two
      {1300, 700, 8, 1},   // in each thread's alternative colour
      {1300, 700, 20, 0},
      {1000, 530, 52, 1},  // characters reaching past their cells and the view's edge
  };
  randomDesign(999, 999, 52);
  for (const auto& c : cases) {
    const int cols = std::min(999, c.width / c.cell + 1),
              rows = std::min(999, c.height / c.cell + 1);
    int32_t dc = surface(c.width, c.height, platform::rgb(1, 2, 3));
    int32_t straight = surface(c.width, c.height, platform::rgb(1, 2, 3));
    double size = c.cell * 0.6;
    eng::DrawSymbols(&dc, v16(cols), v16(rows), v16(c.cell), v16(c.cell), v16(c.mode), &size);
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < cols; ++i)
        eng::DrawSymbol(&straight, v16(i), v16(j), v16(i * c.cell), v16(j * c.cell), v16(c.cell),
                        v16(c.cell), v16(c.mode), v16(0), &size);
    const auto [count, first] =
        differences(platform::surfaceFor(dc)->image(), platform::surfaceFor(straight)->image());
    EXPECT_EQ(count, 0) << c.width << " x " << c.height << " at " << c.cell << " px: first at "
                        << first.x() << ", " << first.y();
  }
}

}  // namespace
}  // namespace wz::test
