// The full redraw of a fixed design, pixel for pixel: every view style at
// zooms from the smallest to the largest, scrolled off the design's corner,
// with split cells, empty cells, backstitches, knots and beads. The expected
// digests are those of pictures checked by eye; a faster drawing path must
// give the same pixels, the view's and both rulers'.
#include <QCryptographicHash>
#include <QImage>
#include <QScrollBar>
#include <algorithm>

#include "design_area.h"
#include "design_pipeline.h"
#include "design_view.h"
#include "platform/rgb.h"
#include "rulers.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

using eng::v16;

QByteArray digest(const QImage& image) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  const qsizetype rowBytes = qsizetype(image.width()) * 4;
  for (int y = 0; y < image.height(); ++y)
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes));
  return hash.result().toHex().left(16);
}

// 300 x 200 cells: threads 1..20 in bands, an empty cell now and then, split
// cells of both directions (some with one half empty), and a few marks.
void fixedDesign(Mainform& w) {
  eng::SetBounds(v16(300), v16(200));
  for (int x = 0; x < 300; ++x) {
    for (int y = 0; y < 200; ++y) {
      if ((x * 7 + y * 3) % 13 == 0) continue;
      const int colour = 1 + (x / 3 + y / 5) % 20;
      eng::SetFull(v16(x), v16(y), v16(colour));
      if ((x + y) % 11 == 0) {
        eng::SetDirect(v16(x), v16(y), v16(1 + (x % 2)));
        eng::SetColor2(v16(x), v16(y), v16((x * y) % 4 == 0 ? 0 : 1 + (colour + 5) % 20));
      }
    }
  }
  auto& doc = w.editor().doc;
  doc.DesignBackStitches.Add({}, 2, 2, 30, 17, 3);
  doc.DesignBackStitches.Add({}, 10.5f, 40, 10.5f, 80, 7);
  doc.DesignBackStitches.Add({}, 60, 5, 95, 5, 12);
  doc.DesignFrenchKnots.Add({}, 12.5f, 12.5f, 4, 0);
  doc.DesignFrenchKnots.Add({}, 44, 30, 9, -1);
  doc.GridColour = platform::rgb(0, 128, 255);
}

struct Expected {
  int style, zoom;
  const char *view, *across, *down;
};

// clang-format off
const Expected Pictures[] = {
    {0, 3, "07ccc0661e97ce56", "7e11f84475f4ff9b", "4b1b0eb18681aaee"},
    {0, 4, "58c99c926456d727", "516300c6b4606175", "bdf0f3adb959ce02"},
    {0, 7, "3f2ee451cab45e27", "796d2a606919a397", "18c154aff8020e3e"},
    {0, 8, "7aa20d90c6874d70", "468046eb4cb41e47", "44e245726b203ad6"},
    {0, 13, "f8842ec9d420dc6e", "5600690aeab192ad", "b52da249cb5908e9"},
    {0, 20, "f7591bc08903a3a6", "2698f42eb2e57abf", "300367dd5cc54f5b"},
    {0, 52, "0a46c0ed80795be9", "ae987a41d608afc8", "9443eaa14b0b501d"},
    {1, 3, "4b5bc278ca2b2fd7", "7e11f84475f4ff9b", "4b1b0eb18681aaee"},
    {1, 4, "0cb67d03a4010ef4", "516300c6b4606175", "bdf0f3adb959ce02"},
    {1, 7, "b85974f17514ea28", "796d2a606919a397", "18c154aff8020e3e"},
    {1, 8, "47217a41fc362974", "468046eb4cb41e47", "44e245726b203ad6"},
    {1, 13, "50ec1f7439e67071", "5600690aeab192ad", "b52da249cb5908e9"},
    {1, 20, "d52af3222a13153a", "2698f42eb2e57abf", "300367dd5cc54f5b"},
    {1, 52, "cb69d3fcf237b4aa", "ae987a41d608afc8", "9443eaa14b0b501d"},
    {2, 3, "f2208465f0633c20", "7e11f84475f4ff9b", "4b1b0eb18681aaee"},
    {2, 4, "5e6a68e3c73b5edb", "516300c6b4606175", "bdf0f3adb959ce02"},
    {2, 7, "f14ac8c89d34df06", "796d2a606919a397", "18c154aff8020e3e"},
    {2, 8, "56efd80bac9c28b1", "468046eb4cb41e47", "44e245726b203ad6"},
    {2, 13, "19af31126df47284", "5600690aeab192ad", "b52da249cb5908e9"},
    {2, 20, "a752b62a84709100", "2698f42eb2e57abf", "300367dd5cc54f5b"},
    {2, 52, "6ac9293ca4a69e65", "ae987a41d608afc8", "9443eaa14b0b501d"},
    {3, 3, "510f99a693280c4b", "7e11f84475f4ff9b", "4b1b0eb18681aaee"},
    {3, 4, "02459f76dd9f2858", "516300c6b4606175", "bdf0f3adb959ce02"},
    {3, 7, "275d44c030a02fbd", "796d2a606919a397", "18c154aff8020e3e"},
    {3, 8, "57aca74875459b78", "468046eb4cb41e47", "44e245726b203ad6"},
    {3, 13, "5aa31081f2b34ab6", "5600690aeab192ad", "b52da249cb5908e9"},
    {3, 20, "94e5ce76dfa5d539", "2698f42eb2e57abf", "300367dd5cc54f5b"},
    {3, 52, "25b911f390923198", "ae987a41d608afc8", "9443eaa14b0b501d"},
    {4, 3, "6f71986d1bc3b0b7", "7e11f84475f4ff9b", "4b1b0eb18681aaee"},
    {4, 4, "6fe660c3f7d9c1e4", "516300c6b4606175", "bdf0f3adb959ce02"},
    {4, 7, "012a44c445d4527d", "796d2a606919a397", "18c154aff8020e3e"},
    {4, 8, "e4a4f518ee231d6a", "468046eb4cb41e47", "44e245726b203ad6"},
    {4, 13, "cfa1b7579505d76d", "5600690aeab192ad", "b52da249cb5908e9"},
    {4, 20, "1893a3b9fd964055", "2698f42eb2e57abf", "300367dd5cc54f5b"},
    {4, 52, "9e063457f65f7d38", "ae987a41d608afc8", "9443eaa14b0b501d"},
};
// clang-format on

class ViewPixelsTest : public ShellTest {};

TEST_F(ViewPixelsTest, EveryViewStyleAtEveryZoomDrawsTheSamePixels) {
  Mainform& w = showWindow(300, 200);
  // The pictures were taken with the panel 160 pixels wide; the view's size follows it.
  w.designArea()->setPanelWidth(160);
  fixedDesign(w);
  const int zooms[] = {3, 4, 7, 8, 13, 20, 52};
  for (int style = 0; style <= 4; ++style) {
    for (int zoom : zooms) {
      w.editor().view.ViewMode = style;
      w.editor().view.ZoomPixels = static_cast<int16_t>(zoom);
      w.LayoutDesignView();
      // At 13 pixels the view ends at the design's right and bottom edges.
      const int hMax = w.designArea()->hScroll->maximum(),
                vMax = w.designArea()->vScroll->maximum();
      if (zoom == 13)
        w.pipeline().scrollTo(hMax, vMax);
      else
        w.pipeline().scrollTo(std::min(7, hMax), std::min(4, vMax));
      w.RedrawDesign();
      const QByteArray view = digest(w.designView()->image());
      const QByteArray across = digest(w.designArea()->hRuler->image());
      const QByteArray down = digest(w.designArea()->vRuler->image());
      const Expected* e = nullptr;
      for (const Expected& p : Pictures)
        if (p.style == style && p.zoom == zoom) e = &p;
      const QByteArray got = QByteArray("{") + QByteArray::number(style) + ", " +
                             QByteArray::number(zoom) + ", \"" + view + "\", \"" + across +
                             "\", \"" + down + "\"},";
      if (!e) {
        ADD_FAILURE() << got.constData();
        continue;
      }
      EXPECT_EQ(view, e->view) << got.constData();
      EXPECT_EQ(across, e->across) << got.constData();
      EXPECT_EQ(down, e->down) << got.constData();
    }
  }
}

// At the smallest zoom a backstitch is one pixel wide, so the cells on both
// sides of its grid line still show, and a bead shows its thread's colour
// rather than a white highlight as large as itself.
TEST_F(ViewPixelsTest, AtTheSmallestZoomBackstitchesAndBeadsLeaveTheCellsShowing) {
  Mainform& w = showWindow(60, 40);
  eng::SetMaxPal(v16(9));
  eng::fillBlock(0, 20, 0, 20, 1, true);
  w.editor().doc.DesignBackStitches.Add({}, 10, 2, 10, 12, 3);
  w.editor().doc.DesignFrenchKnots.Add({}, 15.5f, 5.5f, 4, -1);
  w.editor().view.ZoomPixels = 3;
  w.LayoutDesignView();
  w.RedrawDesign();
  const QImage& image = w.designView()->image();
  const QRgb cell = platform::toQRgb(eng::palColor(1));
  EXPECT_EQ(image.pixel(30, 16), platform::toQRgb(eng::palColor(3))) << "the line on grid line 10";
  EXPECT_EQ(image.pixel(29, 16), cell) << "cell 9 beside it";
  EXPECT_EQ(image.pixel(31, 16), cell) << "cell 10 beside it";
  EXPECT_EQ(image.pixel(47, 17), platform::toQRgb(eng::palColor(4))) << "the bead's middle";
}

}  // namespace
}  // namespace wz::test
