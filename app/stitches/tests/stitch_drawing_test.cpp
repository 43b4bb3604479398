/*
 * Checks that BackStitches and FrenchKnots draw onto a platform surface reached only through its
 * handle, and print onto a PrintCanvas in twips. Each pixel test creates one surface, draws, then
 * reads colours back at chosen points, and TearDown releases the handle. Print tests compare a
 * RecordingCanvas's call log line for line. FixtureLook gives colours and symbols only to threads
 * 4 and 5.
 */
#include <gtest/gtest.h>

#include "back_stitches.h"
#include "french_knots.h"
#include "platform/surface.h"
#include "qt_printing.h"
#include "recording_canvas.h"

namespace wz::test {
namespace {

using platform::Black;
using platform::rgb;
using platform::White;

// With red in the low byte this is 0x0a1ec8, which printed calls show as "a1ec8"; Other shows as
// "f0780a".
constexpr platform::Rgb Thread = rgb(200, 30, 10);
constexpr platform::Rgb Other = rgb(10, 120, 240);

// Threads 4 and 5; any other index looks like nothing at all.
class FixtureLook : public ThreadLook {
 public:
  int32_t colour(int index) const override { return index == 4 ? Thread : index == 5 ? Other : 0; }
  // Thread 5's code 0xE9 is expected to come out in printed text as the character U+00E9.
  int16_t symbol(int index) const override { return index == 4 ? 'A' : index == 5 ? 0xE9 : 0; }
};

class StitchDrawingTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::releaseSurface(m_handle); }

  // Drawing calls get only the handle; this reference is how the test reads back the pixels they
  // set.
  platform::Surface& surface(int w, int h) {
    m_handle = platform::createSurface(w, h);
    return *platform::surfaceFor(m_handle);
  }

  const FixtureLook look;
  platform::SurfaceHandle m_handle = 0;
};

TEST_F(StitchDrawingTest, ALineIsDrawnThreePixelsWideInItsThreadColour) {
  platform::Surface& s = surface(60, 40);
  BackStitches lines;
  lines.Add({}, 2, 2, 6, 2, 4);
  // At 10 pixels a cell, with the view starting at column 1 and row 0, the line runs from
  // x=(2−1)·10=10 to (6−1)·10=50 along y=2·10=20. Width 3 fills rows 19 to 21.
  lines.Draw(m_handle, look, 10, 1, 0, 3);
  for (int y : {19, 20, 21}) EXPECT_EQ(s.pixel(30, y), Thread) << y;
  for (int y : {17, 23}) EXPECT_EQ(s.pixel(30, y), White) << y;
  EXPECT_EQ(s.pixel(5, 20), White) << "the line starts at column 1 of the view";

  // A trailing colour replaces the thread's own colour.
  lines.Draw(m_handle, look, 10, 1, 0, 3, Other);
  EXPECT_EQ(s.pixel(30, 20), Other);
}

TEST_F(StitchDrawingTest, AOnePixelLineKeepsItsLastPointSoWallsClose) {
  platform::Surface& s = surface(8, 8);
  BackStitches lines;
  lines.Add({}, 1, 1, 4, 4, 4);
  lines.Add({}, 6, 1, 6, 5, 5);
  // At one pixel a cell and width 1, the diagonal covers (1,1) through (4,4) and the upright ends
  // on (6,5): each line reaches its end point and stops there.
  lines.Draw(m_handle, look, 1, 0, 0, 1);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.pixel(i, i), Thread) << i;
  EXPECT_EQ(s.pixel(5, 5), White);
  EXPECT_EQ(s.pixel(6, 5), Other);
  EXPECT_EQ(s.pixel(6, 6), White);
}

TEST_F(StitchDrawingTest, AKnotIsAFilledCircleWithABlackRim) {
  platform::Surface& s = surface(100, 100);
  FrenchKnots knots;
  knots.Add({}, 2.5f, 2.5f, 4, 0);
  // The centre is at 2.5·20 = 50 on both axes. A size of 0.2 of a 20-pixel cell is 4 pixels, where
  // the black rim is found, with white beyond it at 6.
  knots.Draw(m_handle, look, 20, 0, 0, 0.2f);
  EXPECT_EQ(s.pixel(50, 50), Thread);
  EXPECT_EQ(s.pixel(54, 50), Black);
  EXPECT_EQ(s.pixel(46, 50), Black);
  EXPECT_EQ(s.pixel(56, 50), White);

  // With a trailing colour the rim takes that colour too, not black.
  knots.Draw(m_handle, look, 20, 0, 0, 0.2f, Other);
  EXPECT_EQ(s.pixel(50, 50), Other);
  EXPECT_EQ(s.pixel(54, 50), Other);
}

TEST_F(StitchDrawingTest, ABeadIsTwiceAsLargeWithAWhiteHighlight) {
  platform::Surface& s = surface(100, 100);
  FrenchKnots knots;
  // Flag −1 makes a bead at (3.5, 3.5). Its radius doubles to 8 pixels, which puts the rim at 42
  // and 58 and leaves 61 and 38 outside.
  knots.Add({}, 3.5f, 3.5f, 4, -1);
  knots.Draw(m_handle, look, 20, 1, 1, 0.2f);  // the bead's centre is at pixel (50, 50)
  EXPECT_EQ(s.pixel(48, 48), Thread);
  EXPECT_EQ(s.pixel(42, 50), Black);
  EXPECT_EQ(s.pixel(58, 50), Black);
  EXPECT_EQ(s.pixel(54, 52), White) << "highlight";
  EXPECT_EQ(s.pixel(61, 50), White) << "outside";
  EXPECT_EQ(s.pixel(50, 38), White) << "outside";
}

TEST_F(StitchDrawingTest, DrawingOnABadHandleDoesNothing) {
  BackStitches lines;
  lines.Add({}, 1, 1, 4, 4, 4);
  FrenchKnots knots;
  knots.Add({}, 1, 1, 4, 0);
  // A real surface beside the bad handles: none of the drawing may land on it.
  platform::Surface& real = surface(60, 60);
  const QImage before = real.image().copy();
  // These are handle 0, an arbitrary number, and one 1000 away from the real handle.
  for (platform::SurfaceHandle bad : {0, 12345, m_handle + 1000}) {
    lines.Draw(bad, look, 10, 0, 0, 3);
    knots.Draw(bad, look, 10, 0, 0, 0.2f);
  }
  EXPECT_EQ(real.image(), before);
}

TEST_F(StitchDrawingTest, PrintedLinesGoToTwipPositionsInThreadColours) {
  BackStitches lines;
  lines.Add({}, 2, 3, 4, 3.5f, 4);
  lines.Add({}, 3, 4, 3, 5, 5);
  RecordingCanvas page;
  // The arguments are left column 2, top row 3, y and x offsets 1000 and 500, pen width 15 and 144
  // twips a cell. So (4,3.5) lands at x=(4−2)·144+500=788, y=(3.5−3)·144+1000=1072, and the pen
  // changes only when the thread does.
  lines.DrawOntoVSPrinter(page, look, 2, 3, 1000, 500, 15, 144);
  EXPECT_EQ(page.calls, (QStringList{"width 15", "pen a1ec8", "line 500 1000 788 1072",
                                     "pen f0780a", "line 644 1144 644 1288"}));
  RecordingCanvas plain;
  // With one colour for all, the pen is set once and both lines follow it.
  lines.DrawOntoVSPrinter(plain, look, 2, 3, 1000, 500, 15, 144, 0x123456);
  EXPECT_EQ(plain.calls, (QStringList{"width 15", "pen 123456", "line 500 1000 788 1072",
                                      "line 644 1144 644 1288"}));
}

TEST_F(StitchDrawingTest, PrintedBeadsInColourAreWhiteCirclesCarryingTheSymbol) {
  FrenchKnots knots;
  knots.Add({}, 2.5f, 3.5f, 4, 0);
  knots.Add({}, 3, 4, 4, -1);
  knots.Add({}, 2, 3, 5, -1);
  RecordingCanvas page;
  // At 145 twips a cell the knot at (2.5,3.5) falls at 572.5, 1072.5 and comes out as 572 1072,
  // with radius 12 from 12.5. Beads get radius 25, a white fill, and their thread's symbol placed
  // 17.5 up and left of the centre. Pen and brush are set to 0 at the end.
  knots.DrawOntoVSPrinter(page, look, 2, 3, 1000, 500, 12.5, 145, true);
  EXPECT_EQ(page.calls,
            (QStringList{"width 1", "pen 0", "brush a1ec8", "circle 572 1072 12", "brush ffffff",
                         "circle 645 1145 25", "at 627.5 1127.5", "text A", "brush ffffff",
                         "circle 500 1000 25", "at 482.5 982.5", QStringLiteral("text \u00e9"),
                         "pen 0", "brush 0"}));
}

TEST_F(StitchDrawingTest, PrintedBeadsNotInColourAreThreadColouredKnots) {
  FrenchKnots knots;
  knots.Add({}, 3, 4, 4, -1);
  RecordingCanvas page;
  // Without colour the bead keeps its thread's fill, no symbol is written, and its radius stays 10
  // rather than doubling.
  knots.DrawOntoVSPrinter(page, look, 2, 3, 1000, 500, 10, 144, false);
  EXPECT_EQ(page.calls, (QStringList{"width 1", "pen 0", "brush a1ec8", "circle 644 1144 10",
                                     "pen 0", "brush 0"}));
}

TEST_F(StitchDrawingTest, PrintedMarksInOneColourKeepTheBeadSize) {
  FrenchKnots knots;
  knots.Add({}, 2.5f, 3.5f, 4, 0);
  knots.Add({}, 3, 4, 4, -1);
  RecordingCanvas page;
  // A single colour means one brush for all and no symbol, yet the bead still gets twice the
  // knot's radius.
  knots.DrawOntoVSPrinter(page, look, 2, 3, 1000, 500, 10, 144, true, 0x808080);
  EXPECT_EQ(page.calls, (QStringList{"width 1", "pen 0", "brush 808080", "circle 572 1072 10",
                                     "circle 644 1144 20", "pen 0", "brush 0"}));
}

}  // namespace
}  // namespace wz::test
