// The design view on a screen of twice the density (run as
// shell_view_at_ratio_two, with QT_SCALE_FACTOR=2): the view's picture is
// drawn at the screen's own pixels, not drawn at half size and enlarged.
#include <QImage>
#include <QPixmap>

#include "design_view.h"
#include "platform/rgb.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

using eng::v16;

class DevicePixelsTest : public ShellTest {};

TEST_F(DevicePixelsTest, AtRatioTwoTheViewDrawsEveryDevicePixel) {
  if (qApp->devicePixelRatio() < 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  Mainform& w = showWindow(100, 100);
  // Columns of two threads by turns, so that every cell edge across is
  // between two colours.
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) eng::SetFull(v16(x), v16(y), v16(1 + x % 2));
  w.editor().view.bShowGrid = false;
  w.editor().view.ZoomPixels = 5;
  w.LayoutDesignView();
  ASSERT_EQ(w.editor().view.ViewCols, 100);
  ASSERT_EQ(w.editor().view.ViewRows, 100);
  w.RedrawDesign();
  DesignView& view = *w.designView();
  ASSERT_EQ(view.size(), QSize(500, 500));
  const QImage image = view.image();
  const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(image.size(), QSize(1000, 1000));
  EXPECT_EQ(shown.size(), QSize(1000, 1000));
  const QRgb first = platform::toQRgb(eng::palColor(1)),
             second = platform::toQRgb(eng::palColor(2));
  for (const QImage* picture : {&image, &shown}) {
    // Across the middle of row 50: ten device pixels a cell, each exactly
    // its cell's colour, the edge between two cells sharp.
    for (int x = 0; x < 1000; ++x) {
      const QRgb want = (x / 10) % 2 == 0 ? first : second;
      ASSERT_EQ(picture->pixel(x, 505) | 0xFF000000, want)
          << (picture == &image ? "image" : "shown") << " pixel " << x;
    }
  }
}

}  // namespace
}  // namespace wz::test
