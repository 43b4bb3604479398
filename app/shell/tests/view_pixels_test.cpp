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
    {0, 3, "0851dbda361cc423", "7e11f84475f4ff9b", "4b1b0eb18681aaee"},
    {0, 4, "3e87efdebfc9a7fa", "516300c6b4606175", "bdf0f3adb959ce02"},
    {0, 7, "f1056a02cd5acc24", "796d2a606919a397", "18c154aff8020e3e"},
    {0, 8, "7aa20d90c6874d70", "468046eb4cb41e47", "44e245726b203ad6"},
    {0, 13, "f8842ec9d420dc6e", "5600690aeab192ad", "b52da249cb5908e9"},
    {0, 20, "f7591bc08903a3a6", "2698f42eb2e57abf", "300367dd5cc54f5b"},
    {0, 52, "0a46c0ed80795be9", "ae987a41d608afc8", "9443eaa14b0b501d"},
    {1, 3, "7e34bd284f09af41", "7e11f84475f4ff9b", "4b1b0eb18681aaee"},
    {1, 4, "819487e4d717a9a2", "516300c6b4606175", "bdf0f3adb959ce02"},
    {1, 7, "810f10a210f4a038", "796d2a606919a397", "18c154aff8020e3e"},
    {1, 8, "3b382fd341c81362", "468046eb4cb41e47", "44e245726b203ad6"},
    {1, 13, "22ff3494ad6d46da", "5600690aeab192ad", "b52da249cb5908e9"},
    {1, 20, "60fb61e6b079ce2b", "2698f42eb2e57abf", "300367dd5cc54f5b"},
    {1, 52, "60c7d5a3c6a0ea9c", "ae987a41d608afc8", "9443eaa14b0b501d"},
    {2, 3, "8d1aecacf993122d", "7e11f84475f4ff9b", "4b1b0eb18681aaee"},
    {2, 4, "dd78c6cca5da8ad9", "516300c6b4606175", "bdf0f3adb959ce02"},
    {2, 7, "dc417115af9d722f", "796d2a606919a397", "18c154aff8020e3e"},
    {2, 8, "db698a190bca867b", "468046eb4cb41e47", "44e245726b203ad6"},
    {2, 13, "b74e2ad284062270", "5600690aeab192ad", "b52da249cb5908e9"},
    {2, 20, "99bca0911cfd0fa7", "2698f42eb2e57abf", "300367dd5cc54f5b"},
    {2, 52, "6e9b4e76e3254989", "ae987a41d608afc8", "9443eaa14b0b501d"},
    {3, 3, "741ae94b81d7a03a", "7e11f84475f4ff9b", "4b1b0eb18681aaee"},
    {3, 4, "64a746e81180c754", "516300c6b4606175", "bdf0f3adb959ce02"},
    {3, 7, "0e3620e5e56124d6", "796d2a606919a397", "18c154aff8020e3e"},
    {3, 8, "e7a61cdf49e52df3", "468046eb4cb41e47", "44e245726b203ad6"},
    {3, 13, "419ff95655ccab87", "5600690aeab192ad", "b52da249cb5908e9"},
    {3, 20, "063c8208049c027b", "2698f42eb2e57abf", "300367dd5cc54f5b"},
    {3, 52, "263d68c730a082fc", "ae987a41d608afc8", "9443eaa14b0b501d"},
    {4, 3, "a3a74734b1770afe", "7e11f84475f4ff9b", "4b1b0eb18681aaee"},
    {4, 4, "8a12dea17c72620a", "516300c6b4606175", "bdf0f3adb959ce02"},
    {4, 7, "c6dab991e7b5fd7e", "796d2a606919a397", "18c154aff8020e3e"},
    {4, 8, "e4a4f518ee231d6a", "468046eb4cb41e47", "44e245726b203ad6"},
    {4, 13, "cfa1b7579505d76d", "5600690aeab192ad", "b52da249cb5908e9"},
    {4, 20, "1893a3b9fd964055", "2698f42eb2e57abf", "300367dd5cc54f5b"},
    {4, 52, "9e063457f65f7d38", "ae987a41d608afc8", "9443eaa14b0b501d"},
};
// clang-format on

class ViewPixelsTest : public ShellTest {};

TEST_F(ViewPixelsTest, EveryViewStyleAtEveryZoomDrawsTheSamePixels) {
  Mainform& w = showWindow(300, 200);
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

}  // namespace
}  // namespace wz::test
