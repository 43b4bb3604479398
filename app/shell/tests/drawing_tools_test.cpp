// The drawing tools driven by real mouse events on the design view, and Undo
// after each of them.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "design_engine.h"
#include "design_view.h"
#include "engine.h"
#include "engine_values.h"
#include "platform/rgb.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

using eng::v16;

// Everything a change can touch, to compare before and after Undo.
struct DesignState {
  // Every cell of the whole grid, in x-major order, not just those inside the bounds.
  std::vector<eng::Cell> cells;
  int boundsX = 0, boundsY = 0, maxPal = 0;
  std::vector<BackStitch> lines;
  std::vector<Knot> knots;
  // The grid colour and palette entry 0, the cloth.
  int32_t grid = 0, cloth = 0;
  // Compared member by member, so any difference in cells, bounds, palette size, lines, knots or
  // colours fails a test.
  bool operator==(const DesignState&) const = default;
};

// Drives the drawing tools with mouse events given in cell units, and compares whole design states
// before and after Undo.
class DrawingToolsTest : public ShellTest {
 public:  // the mouse helpers are used from the table's lambdas
  void SetUp() override {
    ShellTest::SetUp();
    // The cursor files the drawing tools need are copied into the test's data folder before any
    // window opens.
    copyData({"fill.cur", "rect.cur", "circ.cur", "knot.cur", "magic.cur", "eyedrop.cur"});
  }

  Mainform& openWindow(int designW = 60, int designH = 40) { return showWindow(designW, designH); }

  // Reads the state from the engine and from the current window's document, so it needs a window
  // to be open.
  DesignState capture() {
    editor::Editor& e = window_->editor();
    DesignState s{{},
                  eng::boundsX(),
                  eng::boundsY(),
                  eng::maxPal(),
                  e.doc.DesignBackStitches.items(),
                  e.doc.DesignFrenchKnots.items(),
                  e.doc.GridColour,
                  eng::palColor(0)};
    for (int x = 0; x <= eng::GridLast; ++x)
      for (int y = 0; y <= eng::GridLast; ++y) s.cells.push_back(eng::cell(x, y));
    return s;
  }

  // A mouse event at view cell position (x, y), in fractions of a cell.
  void send(QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held,
            Qt::KeyboardModifiers mods = {}) {
    // Cell units times the zoom give view pixels, so 2.5 is the middle of view column 2.
    const double z = window_->editor().view.ZoomPixels;
    const QPointF at(x * z, y * z);
    // The global position is mapped from the view, as a real event would carry it.
    QMouseEvent e(type, at, window_->designView()->mapToGlobal(at), button, held, mods);
    QApplication::sendEvent(window_->designView(), &e);
  }
  void press(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    send(QEvent::MouseButtonPress, x, y, b, b, m);
  }
  void moveTo(double x, double y, Qt::MouseButtons held = Qt::LeftButton) {
    send(QEvent::MouseMove, x, y, Qt::NoButton, held);
  }
  void release(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
    send(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
  }
  void click(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    press(x, y, b, m);
    release(x, y, b);
  }
  // Passes through every cell on the way, as a hand on a mouse does.
  void drag(double x1, double y1, double x2, double y2, Qt::MouseButton b = Qt::LeftButton) {
    press(x1, y1, b);
    // Two moves a cell along the longer side, so no cell is skipped: 1.5 to 5.5 gives 2 * int(4 +
    // 1) = 10 moves, half a cell apart.
    const int steps = 2 * int(std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1);
    for (int i = 1; i <= steps; ++i)
      moveTo(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps, b);
    release(x2, y2, b);
  }
  // Counts the non-empty cells of an inclusive box of cells.
  int used(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) n += eng::cell(x, y) != eng::Cell{};
    return n;
  }
  editor::Document& doc() { return window_->editor().doc; }
};

// Each tool changes the design as its command says, and Undo brings back
// exactly what was there: cells, size, backstitches, knots and colours.
TEST_F(DrawingToolsTest, EveryToolChangesTheDesignAndUndoBringsItBack) {
  struct Case {
    const char* command;
    std::function<void(DrawingToolsTest&)> act;
    std::function<bool(DrawingToolsTest&)> happened;
  };
  // Each case: a tool command, the mouse actions, and a check that the design changed as that tool
  // should.
  const std::vector<Case> cases = {
      {"btnFull", [](auto& t) { t.drag(1.5, 1.5, 5.5, 1.5); },
       [](auto& t) { return t.used(1, 1, 5, 1) == 5 && t.used(0, 0, 59, 39) == 6; }},
      {"btnHalf1", [](auto& t) { t.click(2.5, 2.5); },
       [](auto&) { return eng::cell(2, 2).Direction == 1 && eng::cell(2, 2).Color1 != 0; }},
      {"btnBack", [](auto& t) { t.drag(2.1, 2.1, 5.2, 2.2); },
       [](auto& t) { return t.doc().DesignBackStitches.count() == 1; }},
      {"mnuFilledRect", [](auto& t) { t.drag(1.5, 1.5, 3.5, 2.5); },
       [](auto& t) { return t.used(1, 1, 3, 2) == 6 && t.used(0, 0, 59, 39) == 7; }},
      {"mnuBeadRect", [](auto& t) { t.drag(1.5, 1.5, 3.5, 2.5); },
       [](auto& t) { return t.doc().DesignFrenchKnots.count() == 6; }},
      {"mnuBackRect", [](auto& t) { t.drag(1.5, 1.5, 3.5, 2.5); },
       [](auto& t) { return t.doc().DesignBackStitches.count() == 4; }},
      {"mnuBackCircles", [](auto& t) { t.drag(1.5, 1.5, 9.5, 9.5); },
       [](auto& t) { return t.doc().DesignBackStitches.count() == 40; }},
      {"mnuFilledCircles", [](auto& t) { t.drag(1.5, 1.5, 9.5, 9.5); },
       [](auto& t) { return t.used(0, 0, 59, 39) > 40; }},
      {"btnLines", [](auto& t) { t.drag(1.5, 1.5, 6.5, 4.5); },
       [](auto& t) { return t.used(0, 0, 9, 9) == 6 && eng::cell(6, 4).Color1 != 0; }},
      {"btnFill", [](auto& t) { t.click(3.5, 3.5); },
       [](auto& t) { return t.used(0, 0, 59, 39) == 60 * 40; }},
      {"btnKnots", [](auto& t) { t.click(3.2, 3.7); },
       [](auto& t) { return t.doc().DesignFrenchKnots.count() == 1; }},
      {"btnBeads", [](auto& t) { t.click(3.2, 3.7); },
       [](auto& t) { return t.doc().DesignFrenchKnots.Item(1).IsBead == -1; }},
      {"btnAuto", [](auto& t) { t.click(10.5, 10.5); },
       [](auto& t) { return t.doc().DesignBackStitches.count() == 4; }},
  };
  for (const Case& c : cases) {
    // A fresh window each time, so every case starts from the same design.
    Mainform& w = openWindow();
    eng::setFull(10, 10, 2);
    // The snapshot taken here is what Undo after the tool must bring back.
    w.editor().StoreUndo();
    const DesignState before = capture();
    w.dispatchTool(c.command);
    c.act(*this);
    EXPECT_TRUE(c.happened(*this)) << c.command;
    EXPECT_EQ(doc().ChartDirty, 1) << c.command;
    w.dispatchTool("btnUndo");
    EXPECT_TRUE(capture() == before) << c.command << ": Undo brings back the design exactly";
  }
}

TEST_F(DrawingToolsTest, TheRightButtonEmptiesAndDeletes) {
  Mainform& w = openWindow();
  // Fills the 5 x 5 box of cells 1 to 5 with colour 3.
  eng::fillBlock(1, 5, 1, 5, 3, true);
  w.dispatchTool("mnuHollowRect");
  drag(1.5, 1.5, 5.5, 5.5, Qt::RightButton);
  // The right-button hollow rectangle empties only the 16 border cells, leaving the 3 x 3 inside.
  EXPECT_EQ(used(1, 1, 5, 5), 9) << "only the border was emptied";

  w.dispatchTool("mnuBeadRect");
  drag(1.5, 1.5, 3.5, 2.5);
  // Six beads from the 3 x 2 box, of which the right-button 2 x 2 box removes four.
  drag(1.5, 1.5, 2.5, 2.5, Qt::RightButton);
  EXPECT_EQ(doc().DesignFrenchKnots.count(), 2) << "the beads of the 2 x 2 box went";

  w.dispatchTool("mnuBackRect");
  drag(10.5, 10.5, 12.5, 12.5);
  w.dispatchTool("mnuBackCircles");
  drag(10.5, 10.5, 13.5, 13.5, Qt::RightButton);
  EXPECT_EQ(doc().DesignBackStitches.count(), 0) << "a right-button circle deletes, adds none";

  w.dispatchTool("btnBack");
  // The ends snap to grid points, so this line lies on grid line y = 20.
  drag(20.1, 20.1, 24.2, 20.2);
  ASSERT_EQ(doc().DesignBackStitches.count(), 1);
  click(22.3, 20.4, Qt::RightButton);
  // A right click 0.4 of a cell from the line misses it, while 0.3 of a cell reaches it.
  EXPECT_EQ(doc().DesignBackStitches.count(), 1) << "too far from a level line";
  click(22.3, 20.3, Qt::RightButton);
  EXPECT_EQ(doc().DesignBackStitches.count(), 0) << "three pixels from it reach it";
}

TEST_F(DrawingToolsTest, BackStitchesStayOverTheGridLinesAfterADrag) {
  Mainform& w = openWindow();
  w.editor().doc.GridColour = platform::rgb(0, 0, 255);
  w.dispatchTool("mnuBackRect");
  drag(2.5, 2.5, 5.5, 5.5);
  const int z = w.editor().view.ZoomPixels;
  const QRgb thread = platform::toQRgb(eng::palColor(w.editor().tools.CurrentColour));
  // A pixel on the grid line x = 2 inside the box's left edge must show the thread, not the blue
  // grid drawn after it.
  EXPECT_EQ(w.designView()->image().pixel(2 * z, 3 * z + 3), thread);
}

// The box is the one the pressed cell and the current cell span, whichever
// way the mouse goes; the rubber box and the size in the info field follow it.
TEST_F(DrawingToolsTest, ShapesSpanThePressedAndTheCurrentCellInAnyDirection) {
  Mainform& w = openWindow();
  w.dispatchTool("mnuFilledRect");
  press(5.5, 5.5);
  // Dragging up and left from (5, 5) to (2, 3) spans cells 2 to 5 and 3 to 5, shown as a box to
  // (6, 6) and as 4 x 3.
  moveTo(2.5, 3.5);
  EXPECT_EQ(w.designView()->rubberBand(),
            (editor::RubberBand{editor::RubberBand::Shape::Box, 2, 3, 6, 6, 3}));
  EXPECT_EQ(tool("bndStatus", "infoline")->caption(), "  4 x  3");
  release(2.5, 3.5);
  EXPECT_EQ(used(2, 3, 5, 5), 12) << "up and to the left";
  EXPECT_EQ(used(0, 0, 59, 39), 12);
  drag(8.5, 8.5, 8.5, 12.5);
  EXPECT_EQ(used(8, 8, 8, 12), 5) << "straight down";
  // From column 30 to 27 and row 10 to 14 is 4 x 5 = 20 cells.
  drag(30.5, 10.5, 27.5, 14.5);
  EXPECT_EQ(used(27, 10, 30, 14), 20) << "down and to the left";
  EXPECT_EQ(used(0, 0, 59, 39), 12 + 5 + 20);
  w.dispatchTool("btnCirc");
  drag(21.5, 23.5, 20.5, 20.5);
  // A 2 x 4 box is too small to round, so all 8 cells are stitched.
  EXPECT_EQ(used(20, 20, 21, 23), 8) << "a circle two cells wide is a rectangle";
}

// Lines and shapes dragged off the view end on its edge cells, on every
// side; painting stops at the view's edge.
TEST_F(DrawingToolsTest, LineAndShapeDragsEndOnTheViewsEdgeOnEverySide) {
  // A design larger than the view, so the view's edge, not the design's, is where drags stop.
  Mainform& w = openWindow(999, 999);
  const int cols = w.editor().view.ViewCols, rows = w.editor().view.ViewRows;
  w.dispatchTool("mnuFilledRect");
  // A drag up and left past the view ends on cell (0, 0), filling 4 x 3 cells.
  drag(3.5, 2.5, -4, -6);
  EXPECT_EQ(used(0, 0, 3, 2), 12) << "off the top left";
  EXPECT_EQ(used(0, 0, cols, rows), 12);
  w.dispatchTool("mnuHollowRect");
  drag(cols - 3.5, rows - 2.5, cols + 5, rows + 7);
  // A 4 x 3 hollow box at the bottom right corner has 12 - 2 = 10 border cells.
  EXPECT_EQ(used(cols - 4, rows - 3, cols - 1, rows - 1), 10) << "off the bottom right";
  EXPECT_EQ(used(cols, 0, cols, rows), 0);

  w.dispatchTool("btnLines");
  press(10.5, 20.5);
  moveTo(12.5, 20.5);
  release(-3, 20.5);
  // Only the release point counts: the move to 12.5 is forgotten and columns 0 to 10 of row 20 are
  // stitched.
  EXPECT_EQ(used(0, 20, 10, 20), 11) << "released left of the view: ends on its first column";
  press(20.5, 10.5);
  release(20.5, -8);
  EXPECT_EQ(used(20, 0, 20, 10), 11) << "above it: its first row";
  press(30.5, 10.5);
  release(cols + 4, 10.5);
  // Columns 30 to cols - 1, that is cols - 30 cells, and none beyond the last visible column.
  EXPECT_EQ(used(30, 10, cols - 1, 10), cols - 30) << "right of it: its last column";
  EXPECT_EQ(used(cols, 10, cols + 5, 10), 0);

  w.dispatchTool("btnFull");
  press(40.5, 0.5);
  moveTo(42.5, -3);
  moveTo(44.5, -3);
  release(44.5, -3);
  // Only the pressed cell (40, 0) is painted; moves above the view paint nothing.
  EXPECT_EQ(used(40, 0, 45, 0), 1) << "a stroke paints nothing off the view";
}

// A square box gives a round circle reaching all four sides; the rubber
// ellipse lies a quarter cell inside the box, and a bead circle puts its beads
// on the cells a filled circle stitches.
TEST_F(DrawingToolsTest, CirclesFillTheirBoxAndBeadCirclesUseTheSameCells) {
  Mainform& w = openWindow();
  w.dispatchTool("btnCirc");
  press(20.5, 5.5);
  moveTo(28.5, 11.5);
  EXPECT_EQ(w.designView()->rubberBand(),
            (editor::RubberBand{editor::RubberBand::Shape::Ellipse, 20.25, 5.25, 28.75, 11.75, 3}));
  release(28.5, 11.5);
  EXPECT_EQ(used(20, 5, 20, 11), 3) << "the left column";
  EXPECT_EQ(used(28, 5, 28, 11), 3) << "the right column";
  EXPECT_EQ(used(20, 5, 28, 5), 5) << "the top row";
  EXPECT_EQ(used(20, 11, 28, 11), 5) << "the bottom row";
  EXPECT_EQ(used(19, 4, 29, 12), used(20, 5, 28, 11)) << "nothing outside the box";

  // A 7 x 7 box, cells 5 to 11 each way.
  drag(5.5, 5.5, 11.5, 11.5);
  const int stitched = used(5, 5, 11, 11);
  EXPECT_EQ(stitched, 37) << "a 7 x 7 circle";
  w.dispatchTool("btnCirc");
  w.editor().tools.ShapeMode = editor::Beads;
  // The same box 20 rows lower in bead mode, so each bead at (X, Y) matches a stitched cell at (X,
  // Y - 20).
  drag(5.5, 25.5, 11.5, 31.5);
  const FrenchKnots& beads = doc().DesignFrenchKnots;
  ASSERT_EQ(beads.count(), stitched);
  for (const Knot& k : beads) {
    EXPECT_EQ(k.IsBead, -1);
    EXPECT_NE(eng::cell(int(k.X), int(k.Y) - 20), eng::Cell{}) << k.X << "," << k.Y;
  }
  EXPECT_EQ(used(5, 25, 11, 31), 0) << "beads, not stitches";
  drag(5.5, 25.5, 11.5, 31.5, Qt::RightButton);
  EXPECT_EQ(beads.count(), 0) << "the right button deletes them";
}

TEST_F(DrawingToolsTest, BackStitchCircleIsClosedAndEndsStayOnTheDesign) {
  Mainform& w = openWindow();
  w.dispatchTool("mnuBackCircles");
  drag(0.5, 0.5, 8.5, 8.5);
  const BackStitches& lines = doc().DesignBackStitches;
  ASSERT_EQ(lines.count(), 40);
  // The circle is closed: the first line's start is the fortieth line's end.
  EXPECT_FLOAT_EQ(lines.Item(1).x1, lines.Item(40).x2);
  EXPECT_FLOAT_EQ(lines.Item(1).y1, lines.Item(40).y2);
  w.dispatchTool("btnBack");
  press(58.2, 38.2);
  moveTo(70, 45);  // dragged past the design's corner
  release(70, 45);
  ASSERT_EQ(lines.count(), 41);
  // Dragged to (70, 45) on a 60 x 40 design, the end stays within x 60 and y 40.
  EXPECT_LE(lines.Item(41).x2, 60);
  EXPECT_LE(lines.Item(41).y2, 40);
}

TEST_F(DrawingToolsTest, LinesEndInsideTheViewWhateverHappens) {
  Mainform& w = openWindow();
  w.dispatchTool("btnLines");
  press(5.5, 5.5);
  moveTo(8.5, 5.5);
  release(-3, 5.5);
  EXPECT_EQ(used(0, 5, 5, 5), 6) << "released left of the view: ends on its first column";
  // Nothing is stitched at column 6 or beyond, so the move to 8.5 left no mark.
  EXPECT_EQ(used(6, 0, 59, 39), 0);

  press(5.5, 10.5, Qt::RightButton);
  moveTo(7.5, 10.5, Qt::RightButton);
  // Cells 5 to 7 of row 10 are stitched while the right-button line is held, to show the erase at
  // focus loss.
  eng::fillBlock(5, 7, 10, 10, 3, true);
  // Losing focus ends the drag at once, with the right button that started it, so the line empties
  // those cells.
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(w.designView(), &out);
  EXPECT_EQ(used(5, 10, 7, 10), 0) << "focus loss finishes with the button that began it";
  release(7.5, 10.5);
  EXPECT_EQ(used(5, 10, 7, 10), 0) << "a release after that starts nothing";
}

// A backstitch end goes to the grid or half-cell point nearest the pointer
// on every move and at the release, whichever side the pointer came from.
TEST_F(DrawingToolsTest, BackStitchEndsSnapToTheNearestPointOnEveryMove) {
  Mainform& w = openWindow();
  w.dispatchTool("btnBack");
  press(2.1, 2.1);
  moveTo(4.2, 2.1);
  // The pointer at 4.2 is nearest grid point 4.
  EXPECT_EQ(w.designView()->rubberBand(),
            (editor::RubberBand{editor::RubberBand::Shape::Line, 2, 2, 4, 2, 3}));
  moveTo(4.9, 2.2);  // the same cell, nearer its right edge
  EXPECT_EQ(w.designView()->rubberBand(),
            (editor::RubberBand{editor::RubberBand::Shape::Line, 2, 2, 5, 2, 3}));
  // The release at (4.6, 2.4) is nearest the half-cell point (4.5, 2.5), which becomes the end.
  release(4.6, 2.4);
  const BackStitches& lines = doc().DesignBackStitches;
  ASSERT_EQ(lines.count(), 1);
  EXPECT_EQ(
      (std::vector<float>{lines.Item(1).x1, lines.Item(1).y1, lines.Item(1).x2, lines.Item(1).y2}),
      (std::vector<float>{2, 2, 4.5f, 2.5f}))
      << "the release's own point";

  press(10.1, 10.1);
  // At (11.9, 11.9) the nearest point is the corner (12, 12).
  moveTo(11.9, 11.9);  // entered from the top left: nearest the far corner
  release(11.9, 11.9);
  ASSERT_EQ(lines.count(), 2);
  EXPECT_FLOAT_EQ(lines.Item(2).x2, 12.0f);
  EXPECT_FLOAT_EQ(lines.Item(2).y2, 12.0f);
}

TEST_F(DrawingToolsTest, FloodFillStaysInTheViewAndBehindBackStitchWalls) {
  Mainform& w = openWindow(999, 999);
  const int cols = w.editor().view.ViewCols, rows = w.editor().view.ViewRows;
  w.dispatchTool("mnuBackRect");
  drag(2.5, 2.5, 5.5, 5.5);
  w.dispatchTool("btnFill");
  // Shift keeps the fill tool (8) after the fill; a plain click goes back to full stitches (tool
  // 0).
  click(20.5, 20.5, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(w.editor().tools.CurrentTool, 8) << "shift keeps the tool";
  // The walls lie on grid lines, between cells.
  EXPECT_EQ(used(0, 0, cols - 1, rows - 1), cols * rows - 4 * 4) << "the walled box stays empty";
  EXPECT_EQ(used(cols, 0, cols, rows), 0) << "nothing beside the view";
  EXPECT_EQ(used(0, rows, cols, rows), 0) << "nothing below it";
  click(2.5, 2.5);
  // Inside the walls all 16 cells fill.
  EXPECT_EQ(used(2, 2, 5, 5), 16) << "the box fills right up to its walls";
  EXPECT_EQ(w.editor().tools.CurrentTool, 0);
}

// A backstitch along a grid line parts the cells on its two sides and
// covers neither; one through cell middles covers the cells it crosses; a
// diagonal one stops the fill too.
TEST_F(DrawingToolsTest, FloodFillsMeetAtABackStitchLine) {
  Mainform& w = openWindow();
  ASSERT_GE(eng::maxPal(), 7);
  BackStitches& lines = doc().DesignBackStitches;
  const auto fillWith = [&](int colour, double x, double y) {
    w.editor().tools.CurrentColour = int16_t(colour);
    w.dispatchTool("btnFill");
    click(x, y);
  };
  eng::fillBlock(40, 49, 10, 13, 3, true);
  // A line on grid line x = 45 parts columns 44 and 45 of the 10 x 4 block of colour 3.
  lines.Add({}, 45, 10, 45, 14, 1);
  fillWith(4, 42.5, 11.5);
  fillWith(5, 47.5, 11.5);
  for (int x = 40; x <= 49; ++x)
    EXPECT_EQ(eng::cell(x, 12).Color1, x < 45 ? 4 : 5) << "column " << x;
  // All 40 cells stay stitched; only their colours changed.
  EXPECT_EQ(used(40, 10, 49, 13), 40);

  eng::fillBlock(20, 29, 30, 33, 3, true);
  // A line at x = 24.5 runs through the middle of column 24, which keeps colour 3 and stops the
  // fill.
  lines.Add({}, 24.5f, 30, 24.5f, 34, 1);
  fillWith(6, 21.5, 31.5);
  for (int x = 20; x <= 29; ++x)
    EXPECT_EQ(eng::cell(x, 31).Color1, x < 24 ? 6 : 3) << "column " << x;

  eng::fillBlock(0, 9, 20, 29, 3, true);
  // A diagonal from grid point (0, 20) to (10, 30) splits the 10 x 10 block; the fill from its
  // lower left reaches only cells with j > i, 10 * 9 / 2 = 45 of them.
  lines.Add({}, 0, 20, 10, 30, 1);
  fillWith(7, 0.5, 29.5);
  int below = 0;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      const int expected = j > i ? 7 : 3;  // cells under the line stay, as those above it
      below += expected == 7;
      EXPECT_EQ(eng::cell(i, 20 + j).Color1, expected) << i << "," << j;
    }
  EXPECT_EQ(below, 45);
}

TEST_F(DrawingToolsTest, KnotsOncePerCellAndTheRightButtonDeletesItsOwnKind) {
  Mainform& w = openWindow();
  w.dispatchTool("btnKnots");
  press(3.2, 3.2);
  // A move within the same cell adds no second knot.
  moveTo(3.4, 3.3);  // still the same cell
  release(3.4, 3.3);
  EXPECT_EQ(doc().DesignFrenchKnots.count(), 1);
  // The knot sits at the cell's corner, X = 3.
  EXPECT_FLOAT_EQ(doc().DesignFrenchKnots.Item(1).X, 3.0f);
  w.dispatchTool("btnBeads");
  click(3.1, 3.1);
  w.dispatchTool("btnKnots");
  // The knot tool's right button removes only a knot, so the bead in the same cell stays.
  click(3.05, 3.05, Qt::RightButton);
  ASSERT_EQ(doc().DesignFrenchKnots.count(), 1);
  EXPECT_EQ(doc().DesignFrenchKnots.Item(1).IsBead, -1) << "the knot went, the bead stays";
}

TEST_F(DrawingToolsTest, EyedropperTakesTheStitchedHalfAndGoesBackToFullStitches) {
  Mainform& w = openWindow();
  eng::setFull(4, 4, 5);
  // Cell (6, 6) has direction 1 and a colour only in its second half.
  eng::setDirection(6, 6, 1);
  eng::setColor2(6, 6, 7);
  w.dispatchTool("mnuEyeDrop");
  click(1.5, 1.5);
  // Tool 16, the eyedropper, stays on after a click on an empty cell.
  EXPECT_EQ(w.editor().tools.CurrentTool, 16) << "an empty cell does nothing";
  click(4.5, 4.5);
  EXPECT_EQ(w.editor().tools.CurrentColour, 5);
  EXPECT_EQ(w.editor().tools.CurrentTool, 0);
  w.dispatchTool("mnuEyeDrop");
  click(6.5, 6.5);
  EXPECT_EQ(w.editor().tools.CurrentColour, 7) << "only the second half is stitched";
}

// A tool that hands over to full stitches at the press (the eyedropper, the
// fill, the paste) ends its drag there: the cells the mouse then passes over
// with the button still held keep their stitches, since no snapshot was
// taken for them.
TEST_F(DrawingToolsTest, ADragBegunWithTheEyedropperPaintsNothing) {
  Mainform& w = openWindow();
  eng::setFull(4, 4, 5);
  eng::setFull(6, 4, 3);
  w.editor().StoreUndo();
  w.editor().doc.ChartDirty = 0;
  w.dispatchTool("mnuEyeDrop");
  drag(4.5, 4.5, 8.5, 4.5, Qt::RightButton);
  EXPECT_EQ(w.editor().tools.CurrentTool, 0);
  EXPECT_EQ(w.editor().tools.CurrentColour, 5);
  // After the eyedropper hands over at the press, the held right button must not erase cells (6,
  // 4) and (7, 4) on the way.
  EXPECT_EQ(eng::cell(6, 4).Color1, 3) << "the right button held did not empty the cell";
  EXPECT_EQ(eng::cell(7, 4).Color1, 0);
  // No snapshot was taken, so the design still counts as unchanged.
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
}

TEST_F(DrawingToolsTest, UndoAfterNewBringsBackTheWholeDesign) {
  Mainform& w = openWindow(120, 80);
  eng::setFull(100, 70, 4);
  w.dispatchTool("btnKnots");
  click(2.5, 2.5);
  const DesignState before = capture();
  // The answer No is for the prompt that mnuNew opens before its new-size dialog.
  prompter_->answer(MsgAnswer::No);
  w.dispatchTool("mnuNew");  // the new-size dialog answers 200 x 200
  EXPECT_EQ(doc().DesignFrenchKnots.count(), 0);
  w.dispatchTool("btnUndo");
  // Undo brings back the 120 x 80 size, the stitch at (100, 70) and the knot.
  EXPECT_TRUE(capture() == before);
  EXPECT_EQ(eng::boundsX(), 120);
}

TEST_F(DrawingToolsTest, AColourChoiceThatChangesNothingKeepsThePreviousChangeUndoable) {
  Mainform& w = openWindow();
  const DesignState before = capture();
  w.dispatchTool("btnFull");
  click(3.5, 3.5);
  // An unchanged colour takes no snapshot, so Undo still undoes the stitch.
  w.dispatchTool("mnuGridColour");  // the chooser closes with the same colour
  w.dispatchTool("btnUndo");
  EXPECT_TRUE(capture() == before);
}

TEST_F(DrawingToolsTest, UndoKeepsTheCurrentColourInsideThePalette) {
  Mainform& w = openWindow();
  eng::SetMaxPal(v16(10));
  // The snapshot holds a palette of 10 colours, so current colour 30 would be outside it after
  // Undo.
  w.editor().StoreUndo();
  eng::SetMaxPal(v16(40));
  w.editor().tools.CurrentColour = 30;
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(eng::maxPal(), 10) << "Ctrl+Z undoes";
  // After Undo the current colour is moved down to 10, the last entry of the restored palette.
  EXPECT_EQ(w.editor().tools.CurrentColour, 10);
}

TEST_F(DrawingToolsTest, WithUndoOffChangesOnlyMarkTheDesignChanged) {
  AppState off;
  // With undo off, StoreUndo keeps no snapshot, so Undo restores nothing.
  off.NoUndo = true;
  loadWindow(off);
  window_->dispatchTool("btnFull");
  eng::setFull(1, 1, 3);
  window_->editor().StoreUndo();
  eng::setFull(1, 1, 0);
  window_->dispatchTool("btnUndo");
  EXPECT_EQ(eng::cell(1, 1).Color1, 0);
  // The changes still mark the design changed.
  EXPECT_EQ(doc().ChartDirty, 1);
}

}  // namespace
}  // namespace wz::test
