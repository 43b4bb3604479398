/*
 * Tests Surface through the handle functions. A fixture creates surfaces with createSurface, keeps
 * their handles and releases them all in TearDown, so a test can hold Surface references for its
 * whole body. Cases cover handle lifetime, exact colours, stretching and inverting, column inks,
 * lines, polygons, ellipses, aliased text and change reports from attached images.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

namespace platform {
namespace {

class SurfaceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (SurfaceHandle h : m_handles) releaseSurface(h);
  }
  // Width and height must be positive: a zero handle would make surfaceFor give nullptr here.
  Surface& make(int w, int h) {
    const SurfaceHandle handle = createSurface(w, h);
    m_handles.push_back(handle);
    return *surfaceFor(handle);
  }
  std::vector<SurfaceHandle> m_handles;
};

TEST_F(SurfaceTest, HandlesNameSurfacesUntilReleased) {
  const SurfaceHandle h = createSurface(4, 3);
  ASSERT_NE(h, 0);
  ASSERT_NE(surfaceFor(h), nullptr);
  // A new surface reads back white, here at its far corner (3, 2).
  EXPECT_EQ(surfaceFor(h)->pixel(3, 2), White);
  releaseSurface(h);
  EXPECT_EQ(surfaceFor(h), nullptr);
  EXPECT_EQ(createSurface(0, 5), 0);
  // A Drawing on a released handle tests false.
  Drawing none(h);
  EXPECT_FALSE(none);
}

TEST_F(SurfaceTest, FillsAndPixelsReadBackExactColours) {
  Surface& s = make(10, 10);
  // QRect(2, 3, 4, 2) covers x 2 to 5 and y 3 to 4, so (5, 4) is inside and (6, 4) outside.
  s.fillRect(QRect(2, 3, 4, 2), rgb(1, 2, 3));
  s.setPixel(9, 9, rgb(250, 128, 7));
  EXPECT_EQ(s.pixel(2, 3), rgb(1, 2, 3));
  EXPECT_EQ(s.pixel(5, 4), rgb(1, 2, 3));
  EXPECT_EQ(s.pixel(6, 4), White);
  EXPECT_EQ(s.pixel(9, 9), rgb(250, 128, 7));
  // Reading outside the surface gives InvalidColour.
  EXPECT_EQ(s.pixel(10, 0), InvalidColour);
  s.setPixel(-1, 0, Black);  // outside: nothing
}

TEST_F(SurfaceTest, StretchingMakesSolidBlocksAndInvertingTwiceRestores) {
  Surface& cells = make(2, 1);
  cells.setPixel(0, 0, rgb(10, 20, 30));
  cells.setPixel(1, 0, rgb(200, 0, 100));
  Surface& view = make(16, 8);
  // Each of the 2x1 source pixels becomes a solid 8x8 block, split at x 8.
  view.stretchFrom(cells, QRect(0, 0, 2, 1), QRect(0, 0, 16, 8), RasterOp::Copy);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(view.pixel(x, y), x < 8 ? rgb(10, 20, 30) : rgb(200, 0, 100)) << x << "," << y;

  Surface& mask = make(16, 8);
  // The yellow mask has red and green at 255 and blue at 0.
  mask.fillRect(QRect(0, 0, 16, 8), rgb(255, 255, 0));
  view.stretchFrom(mask, QRect(0, 0, 16, 8), QRect(0, 0, 16, 8), RasterOp::Invert);
  // Inverting with it flips red and green and keeps blue: (10, 20, 30) becomes (245, 235, 30).
  EXPECT_EQ(view.pixel(0, 0), rgb(10 ^ 255, 20 ^ 255, 30));
  view.stretchFrom(mask, QRect(0, 0, 16, 8), QRect(0, 0, 16, 8), RasterOp::Invert);
  EXPECT_EQ(view.pixel(0, 0), rgb(10, 20, 30));
}

// Column inks laid while drawing end as if drawn over the finished picture,
// whatever was drawn on their rows after a stretch or the writer had inked
// them.
TEST_F(SurfaceTest, ColumnInksEndAsIfDrawnLast) {
  Surface& cells = make(3, 2);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) cells.setPixel(i, j, rgb(40 * i, 90 * j, 7));
  const QRgb a = toQRgb(rgb(1, 1, 1)), b = toQRgb(rgb(2, 2, 2)), c = toQRgb(rgb(3, 3, 3));
  // Column 16 lies outside the stretch; column 8 is dashed (inked in rows 0-2 of every 5).
  const ColumnInks inks{{{0, a}, {8, c}, {16, b}}, {{0, a}, {16, b}}, 3, 5, 14};
  struct Case {
    const char* name;
    QRect stretchTo;                // empty: none
    QRect filled;                   // drawn after the stretch; empty: none
    int inkTop = 0, inkBottom = 0;  // rows inked between the stretch and the fill
  };
  const Case cases[] = {
      {"stretch over every inked row", QRect(0, 0, 12, 14), {}},
      {"stretch past the inks' bottom", QRect(0, 2, 12, 16), {}},
      {"a fill over the lines afterwards", QRect(0, 0, 12, 14), QRect(0, 3, 9, 4)},
      {"nothing drawn", {}, {}},
      {"a stretch that falls back to the painter", QRect(0, 0, 13, 14), {}},
      {"rows inked early, then filled over", QRect(0, 0, 12, 14), QRect(0, 3, 9, 4), 0, 10},
      {"rows inked early past the inks' bottom", {}, {}, 2, 30},
  };
  for (const Case& k : cases) {
    // laid draws with column inks; after draws the same and gets the inks written by hand at the
    // end.
    Surface& laid = make(18, 20);
    Surface& after = make(18, 20);
    laid.startColumnInks(inks);
    for (Surface* s : {&laid, &after}) {
      if (!k.stretchTo.isEmpty())
        s->stretchFrom(cells, QRect(0, 0, 3, 2), k.stretchTo, RasterOp::Copy);
      // Only laid has rows inked, between the stretch and the fill; both bounds default to 0.
      if (s == &laid) laid.inkRows(k.inkTop, k.inkBottom);
      if (!k.filled.isEmpty()) s->fillRect(k.filled, rgb(9, 9, 9));
    }
    // From here both surfaces must match pixel for pixel.
    laid.finishColumnInks();
    for (int y = 0; y < inks.bottom; ++y)
      for (const auto& [x, ink] : y % 5 < 3 ? inks.dashRows : inks.gapRows) after.row(y)[x] = ink;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 18; ++x)
        ASSERT_EQ(laid.pixel(x, y), after.pixel(x, y)) << k.name << " at " << x << "," << y;
  }
}

TEST_F(SurfaceTest, ThinLinesLeaveOutTheLastPointAndDashesHaveGaps) {
  Surface& s = make(40, 3);
  // The line from x 0 to 5 inks x 4 and stops before 5.
  s.line({0, 0}, {5, 0}, Pen{Red, 1, false});
  EXPECT_EQ(s.pixel(4, 0), Red);
  EXPECT_EQ(s.pixel(5, 0), White);
  // With the third Pen field true, x 17 is inked, x 18 left white and x 24 inked again.
  s.line({0, 2}, {40, 2}, Pen{Red, 1, true});
  EXPECT_EQ(s.pixel(17, 2), Red);
  EXPECT_EQ(s.pixel(18, 2), White);
  EXPECT_EQ(s.pixel(24, 2), Red);
}

TEST_F(SurfaceTest, WideLinesCoverTheirWidth) {
  Surface& s = make(20, 20);
  // A 4-wide pen along y 10 covers rows 9 and 11 but not row 14.
  s.line({2, 10}, {17, 10}, Pen{Black, 4, false});
  EXPECT_EQ(s.pixel(10, 9), Black);
  EXPECT_EQ(s.pixel(10, 11), Black);
  EXPECT_EQ(s.pixel(10, 14), White);
}

TEST_F(SurfaceTest, PolygonsAndEllipsesFillWithExactColours) {
  Surface& s = make(12, 12);
  // The triangle lies on the side of the diagonal where x ≥ y, so (8, 2) is inside and (2, 8)
  // outside.
  const QPoint triangle[] = {{0, 0}, {10, 10}, {10, 0}};
  s.polygon(triangle, rgb(0, 0, 200), rgb(0, 0, 200));
  EXPECT_EQ(s.pixel(8, 2), rgb(0, 0, 200));
  EXPECT_EQ(s.pixel(2, 8), White);

  Surface& e = make(9, 9);
  // (4, 0) sits on the top edge of the 9x9 box's ellipse.
  e.ellipse(0, 0, 9, 9, Black, White);
  EXPECT_EQ(e.pixel(4, 0), Black);
  EXPECT_EQ(e.pixel(4, 4), White) << "hollow";
  // Redrawn with Black as the second colour, the centre is filled too.
  e.ellipse(0, 0, 9, 9, Black, Black);
  EXPECT_EQ(e.pixel(4, 4), Black);
  EXPECT_EQ(e.pixel(0, 0), White) << "corners stay outside";
}

TEST_F(SurfaceTest, TextDrawsWithATransparentBackground) {
  Surface& s = make(40, 30);
  s.fillRect(QRect(0, 0, 40, 30), rgb(0, 255, 0));
  // Uses whatever family the system reports for its general font.
  const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  s.text({2, 2}, "W", TextFont{family.toStdString(), 14}, Black);
  // More than 10 black pixels show the glyph was drawn; any pixel neither black nor the green
  // background would be blending.
  int black = 0, other = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const Rgb p = s.pixel(x, y);
      if (p == Black)
        ++black;
      else if (p != rgb(0, 255, 0))
        ++other;
    }
  EXPECT_GT(black, 10);
  EXPECT_EQ(other, 0) << "aliased text: only ink or background";
}

TEST_F(SurfaceTest, AttachedImagesReportWhatChanged) {
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  QRect changed;
  // The callback unites every reported rectangle into changed.
  const SurfaceHandle h = attachSurface(&image, [&changed](const QRect& r) { changed |= r; });
  m_handles.push_back(h);
  {
    // The Drawing lives only inside this block.
    Drawing d(h);
    d->fillRect(QRect(1, 1, 3, 3), Black);
    d->setPixel(10, 5, Black);
    EXPECT_TRUE(changed.isNull()) << "told once, when the drawing ends";
  }
  // The union of QRect(1, 1, 3, 3) and the pixel (10, 5) spans x 1 to 10 and y 1 to 5.
  EXPECT_EQ(changed, QRect(1, 1, 10, 5));
  // The drawing reached the caller's own image.
  EXPECT_EQ(image.pixel(10, 5), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace platform
