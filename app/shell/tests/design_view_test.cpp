/*
 * Tests the cross-stitch design view: first the pure layout helpers (view cells and scroll ranges,
 * zoom anchoring, wheel step, ruler marks, splitter limits, cloth texture), then a shown main
 * window driven through its commands and synthetic mouse and wheel events, and finally the colour
 * chooser dialog on its own. The window tests change cells and palette entries straight through
 * the engine, call LayoutDesignView or RedrawDesign where a picture must follow, and then check
 * the engine's cells, the view state in editor() and the pixels of the view's image.
 * ChoosingPrompter stands in for the user in the colour chooser, so that the cloth and grid colour
 * commands run without a modal dialog.
 */
#include "design_view.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app_state.h"
#include "cloth_weave.h"
#include "colour_chooser.h"
#include "design_area.h"
#include "design_pipeline.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "message_file.h"
#include "palette_panel.h"
#include "platform/rgb.h"
#include "rulers.h"
#include "settings_names.h"
#include "shell_fixture.h"
#include "view_layout.h"

namespace wz::test {
namespace {

using eng::v16;
using eng::v32;

// The first member is the view width plus 300 (30 + 26 + 244), so 700 gives 1000; the design size
// comes last.
ViewLayoutInput inputFor(int viewWidth, int boundsX, int boundsY) {
  // W - ruler - 1.3 x scroll bar - splitter's left = the view's width.
  return {viewWidth + 30 + 26 + 244, 800, 244, 6, 30, 20, 20, 17, 17, 10, 8, boundsX, boundsY};
}

TEST(ViewLayout, CellsAndScrollRangesFollowTheViewAndTheDesign) {
  // At 8 pixels a cell, 700 pixels hold 87 whole columns (87.5 rounded down), leaving 200 - 87 =
  // 113 columns to scroll.
  ViewLayout l = layoutDesignView(inputFor(700, 200, 200));
  ASSERT_TRUE(l.placed);
  EXPECT_EQ(l.viewCols, 87);
  EXPECT_EQ(l.hMaximum, 113);
  EXPECT_EQ(l.view.width(), 87 * 8);
  // A 50 x 50 design fits, so the view shows exactly its columns and neither bar has any range.
  l = layoutDesignView(inputFor(700, 50, 50));
  EXPECT_EQ(l.viewCols, 50);
  EXPECT_EQ(l.hMaximum, 0);
  EXPECT_EQ(l.vMaximum, 0);
  ViewLayoutInput tiny = inputFor(700, 200, 200);
  tiny.height = 140;
  // With a height of 140 the layout reports it did not place the view, and callers must leave
  // things where they are.
  EXPECT_FALSE(layoutDesignView(tiny).placed) << "too small a window moves nothing";
}

TEST(ViewLayout, AZoomKeepsTheCellUnderThePixelWithinTheScrollRange) {
  // Cell 75 lay under pixel 205 at 8 pixels a cell; at 9 it is cell 22 of the view.
  EXPECT_EQ(anchoredScroll(75.6, 205, 9, 100), 53);
  // At 7 pixels, pixel 205 is view cell 29, and 75.6 - 29 rounded down gives 46.
  EXPECT_EQ(anchoredScroll(75.6, 205, 7, 100), 46);
  EXPECT_EQ(anchoredScroll(3.5, 205, 9, 100), 0) << "never before the first column";
  EXPECT_EQ(anchoredScroll(190.2, 5, 9, 100), 100) << "never past the last";
  // The wheel step shrinks as the zoom grows: 8 cells a notch at 8 pixels, 1 at 52 and 20 at 3,
  // with 3 wheel lines.
  EXPECT_EQ(wheelCellsPerNotch(8, 3), 8);
  EXPECT_EQ(wheelCellsPerNotch(52, 3), 1);
  EXPECT_EQ(wheelCellsPerNotch(3, 3), 20);
}

TEST(Rulers, InchNumbersFallOnWholeInchesOfCells) {
  // View column 0 carries no number (inch -1); with a third argument of 10 and 14 cells an inch,
  // view column 4 is cell 14, the first whole inch.
  const auto marks = rulerMarks(200, 8, 10, 14);
  EXPECT_EQ(marks[0].position, 0);
  EXPECT_EQ(marks[0].inch, -1);
  const auto first =
      std::find_if(marks.begin(), marks.end(), [](const RulerMark& m) { return m.inch >= 0; });
  ASSERT_NE(first, marks.end());
  EXPECT_EQ(first->inch, 1);
  EXPECT_EQ(first->position, 4 * 8) << "the tick of view column 4";
}

TEST(Splitter, StaysSixtyPixelsFromTheEdgesAndAtMostSevenTenths) {
  // The bar's left is kept so its right edge (left + width 3) stays 60 pixels inside either edge:
  // 60 - 3 = 57 and 1000 - 60 - 3 = 937.
  EXPECT_EQ(splitterBarLeft(10, 3, 1000), 57);
  EXPECT_EQ(splitterBarLeft(995, 3, 1000), 937);
  EXPECT_EQ(splitterBarLeft(400, 3, 1000), 397);
  // On release the panel may take at most seven tenths of 1000, so 900 becomes 700 while 300 is
  // kept.
  EXPECT_EQ(splitterReleaseLeft(900, 1000), 700);
  EXPECT_EQ(splitterReleaseLeft(300, 1000), 300);
}

TEST(ClothWeave, ShadesComeFromTheClothColour) {
  const QImage white = clothTexture(Qt::white, ClothWeave::Aida);
  EXPECT_EQ(white.size(), QSize(64, 64));
  EXPECT_EQ(white.pixelColor(0, 0), QColor(145, 145, 145)) << "a hole";
  EXPECT_EQ(white.pixelColor(3, 3), QColor(255, 255, 255)) << "thread";
  EXPECT_EQ(white.pixelColor(1, 1), QColor(225, 225, 225)) << "shade 1";
  EXPECT_EQ(white.pixelColor(1, 0), QColor(195, 195, 195)) << "shade 2";
  // The texture repeats every 16 pixels, so pixel (19, 35) matches pixel (3, 3).
  EXPECT_EQ(white.pixelColor(16 + 3, 32 + 3), white.pixelColor(3, 3)) << "tiled";
  // Every shade is taken from the cloth colour, so black cloth gives an all-black tile in each of
  // the three weaves.
  for (ClothWeave weave : {ClothWeave::Aida, ClothWeave::EvenWeave, ClothWeave::OpenWeave}) {
    const QImage black = clothTexture(Qt::black, weave);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) ASSERT_EQ(black.pixelColor(x, y), QColor(Qt::black));
  }
}

// Shows a main window with a design of the asked size and gives pixel and palette helpers over it.
class DesignViewTest : public ShellTest {
 protected:
  Mainform& openWindow(int designW = 200, int designH = 200) {
    return showWindow(designW, designH);
  }
  // Reads the view's own image, the picture the pipeline last drew, not a grab of the screen.
  QRgb viewPixel(int x, int y) { return window_->designView()->image().pixel(x, y); }
  // Sets both the thread colour and the alternative (symbol) colour of palette entry i.
  static void setThread(int i, QRgb colour, QRgb alternative) {
    eng::SetPalColor(v16(i), v32(platform::fromQRgb(colour)));
    eng::SetPalSymbolColor(v16(i), v32(platform::fromQRgb(alternative)));
  }
};

// Notches of the wheel (positive: away from the user) with the mouse at a
// pixel of the view; `eighths` overrides the angle for fine-grained wheels.
void turnWheel(Mainform& w, QPoint at, int notches, Qt::KeyboardModifiers modifiers = {},
               QPoint angle = {}) {
  DesignView* view = w.designView();
  // Qt's wheel angle is in eighths of a degree, 120 being one standard notch, so notches * 120
  // makes whole notches.
  if (angle.isNull()) angle = QPoint(0, notches * 120);
  QWheelEvent e(QPointF(at), QPointF(view->mapToGlobal(at)), QPoint(), angle, Qt::NoButton,
                modifiers, Qt::NoScrollPhase, false);
  // Sent straight to the view, so no window focus or cursor position is needed.
  QApplication::sendEvent(view, &e);
}

void clickCell(Mainform& w, int column, int row, Qt::MouseButton button) {
  // The +2 offset below puts the click inside the cell, clear of the grid line on its left and top
  // edges.
  const int z = w.editor().view.ZoomPixels;
  QTest::mouseClick(w.designView(), button, {}, QPoint(column * z + 2, row * z + 2));
}

TEST_F(DesignViewTest, AViewThatGrowsPastTheOriginPullsItBack) {
  Mainform& w = openWindow();
  w.resize(700, 700);
  QApplication::processEvents();
  // The first resize lays the view out for 700 pixels, so the maximum below is that of the
  // narrower view.
  w.LayoutDesignView();
  const int maximum = eng::GetBoundsX() - w.editor().view.ViewCols;
  w.pipeline().scrollTo(maximum, 0);
  const int redraws = w.pipeline().redraws();
  // Widening to 1000 shows more columns, so a scroll at the old maximum would run past the
  // design's right edge and must be pulled back to boundsX - ViewCols.
  w.resize(1000, 700);
  QApplication::processEvents();
  EXPECT_GT(w.pipeline().redraws(), redraws) << "a resize lays out and redraws by itself";
  EXPECT_EQ(w.editor().view.ScrollCol, eng::GetBoundsX() - w.editor().view.ViewCols);
  EXPECT_LT(w.editor().view.ScrollCol, maximum);
  EXPECT_EQ(w.designArea()->hScroll->value(), w.editor().view.ScrollCol);
}

TEST_F(DesignViewTest, HalfStitchToolsSplitCellsAsTheirCornersSay) {
  Mainform& w = openWindow();
  editor::ToolState& s = w.editor().tools;
  // Tool 3 on a full stitch of colour 5 splits it: direction 2, the current colour in the first
  // half and the old colour in the second.
  eng::SetFull(v16(2), v16(2), v16(5));
  w.selectTool(3);
  s.CurrentColour = 7;
  clickCell(w, 2, 2, Qt::LeftButton);
  EXPECT_EQ(eng::GetDirect(v16(2), v16(2)), 2);
  EXPECT_EQ(eng::GetColor1(v16(2), v16(2)), 7);
  EXPECT_EQ(eng::GetColor2(v16(2), v16(2)), 5);
  s.CurrentColour = 9;
  // A second click with colour 9 recolours only the first half.
  clickCell(w, 2, 2, Qt::LeftButton);
  EXPECT_EQ(eng::GetColor1(v16(2), v16(2)), 9);
  EXPECT_EQ(eng::GetColor2(v16(2), v16(2)), 5) << "the second half stays";

  eng::SetFull(v16(3), v16(3), v16(5));
  // Tool 4 gives direction 1 with the old colour in the second half; tool 1 then paints that
  // second half with the current colour, still 9.
  w.selectTool(4);
  clickCell(w, 3, 3, Qt::LeftButton);
  EXPECT_EQ(eng::GetDirect(v16(3), v16(3)), 1);
  EXPECT_EQ(eng::GetColor2(v16(3), v16(3)), 5);
  w.selectTool(1);
  clickCell(w, 3, 3, Qt::LeftButton);
  EXPECT_EQ(eng::GetDirect(v16(3), v16(3)), 1);
  EXPECT_EQ(eng::GetColor2(v16(3), v16(3)), 9) << "the upper-right half";
}

// While the pen is down (before the release redraws every grid line),
// painting leaves the picture a full redraw would give, grid lines and all.
TEST_F(DesignViewTest, PaintingACellKeepsItsGridLinesInEveryGriddedView) {
  Mainform& w = openWindow(45, 33);
  w.editor().doc.GridColour = platform::rgb(0, 0, 255);
  // View modes 0 to 3 are the gridded styles checked here.
  for (int mode = 0; mode <= 3; ++mode) {
    w.editor().view.ViewMode = mode;
    eng::SetFull(v16(10), v16(0), v16(3));  // on a tenth line and the top line
    w.RedrawDesign();
    // Cells on a tenth line and the top edge, in the middle, at the last cell of a 45 x 33 design
    // and near the corner, to catch grid lines that a single-cell paint could overwrite.
    const std::pair<int, int> cells[] = {{10, 0}, {22, 16}, {44, 32}, {3, 5}};
    for (auto [c, r] : cells) {
      eng::SetFull(v16(c), v16(r), v16(5));
      w.pipeline().PaintCell(c, r, false);
    }
    eng::SetFull(v16(10), v16(0), v16(0));
    // Emptying cell (10, 0) with the final flag set stands for the pen's release.
    w.pipeline().PaintCell(10, 0, true);
    const QImage painted = w.designView()->image().copy();
    w.RedrawDesign();
    // The picture after cell-by-cell painting must equal, pixel for pixel, the picture from a full
    // redraw.
    EXPECT_TRUE(painted == w.designView()->image()) << "view style " << mode;
  }
}

TEST_F(DesignViewTest, TheDesignsRightAndBottomBorderLinesShow) {
  Mainform& w = openWindow(45, 33);
  w.editor().doc.GridColour = platform::rgb(0, 0, 255);
  w.RedrawDesign();
  const int z = w.editor().view.ZoomPixels;
  // The 45 x 33 design fits the view, so the last column and row end inside the image.
  ASSERT_EQ(w.editor().view.ViewCols, 45);
  ASSERT_EQ(w.designView()->image().width(), 45 * z);
  EXPECT_EQ(viewPixel(45 * z - 1, 3), qRgb(0, 0, 255)) << "the right border";
  EXPECT_EQ(viewPixel(3, 33 * z - 1), qRgb(0, 0, 255)) << "the bottom border";
  // Two pixels from the right edge is still cell, not border, and matches the cell's inside.
  EXPECT_EQ(viewPixel(45 * z - 2, 3), viewPixel(45 * z - 10, 3)) << "the cell itself";
}

TEST_F(DesignViewTest, TheVerticalRulerEndsWithTheDesign) {
  Mainform& w = openWindow(200, 30);
  const int z = w.editor().view.ZoomPixels;
  const QImage& ruler = w.designArea()->vRuler->image();
  // The ruler's content ends at the horizontal ruler's height plus 1, rounded, plus 30 rows of z
  // pixels.
  const int end = static_cast<int>(std::nearbyint(w.designArea()->hRuler->height() + 1)) + 30 * z;
  ASSERT_GT(ruler.height(), end + 2 * z) << "a ruler longer than the design";
  const QRgb background = ruler.pixel(0, ruler.height() - 1);
  // Everything past the design's end must be the plain background of the ruler's bottom pixel.
  for (int y = end + 1; y < ruler.height(); ++y)
    for (int x = 0; x < ruler.width(); ++x)
      ASSERT_EQ(ruler.pixel(x, y), background) << x << ", " << y;
  // Limited to 30 rows, the last mark sits at 30 * 8 = 240 and only inches 14 and 28 are numbered.
  const auto marks = rulerMarks(400, 8, 0, 14, 30);
  EXPECT_EQ(marks.back().position, 30 * 8);
  EXPECT_EQ(
      std::count_if(marks.begin(), marks.end(), [](const RulerMark& m) { return m.inch > 0; }), 2)
      << "14 and 28, not 42";
}

TEST_F(DesignViewTest, TheRightButtonErasesAndSymbolViewsKeepTheNextGridLines) {
  Mainform& w = openWindow();
  w.editor().view.ViewMode = 1;
  w.editor().doc.GridColour = platform::rgb(0, 0, 255);
  eng::SetFull(v16(4), v16(4), v16(3));
  w.RedrawDesign();
  // Each of tools 0 to 4 must erase with the right button, whatever its left-button action.
  for (int tool = 0; tool <= 4; ++tool) {
    eng::SetFull(v16(4), v16(4), v16(3));
    w.selectTool(tool);
    const int z = w.editor().view.ZoomPixels;
    QTest::mousePress(w.designView(), Qt::RightButton, {}, QPoint(4 * z + 2, 4 * z + 2));
    EXPECT_EQ(eng::GetUsed(v16(4), v16(4)), 0) << "tool " << tool;
    // The erased cell shows white, the paper of the symbol style.
    EXPECT_EQ(viewPixel(4 * z + 3, 4 * z + 3), qRgb(255, 255, 255));
    // Erasing must leave the blue grid lines at the cell's right and bottom edges, which belong to
    // the neighbouring cells.
    EXPECT_EQ(viewPixel(5 * z, 4 * z + 3), qRgb(0, 0, 255)) << "the grid line at its right";
    EXPECT_EQ(viewPixel(4 * z + 3, 5 * z), qRgb(0, 0, 255)) << "the grid line below it";
    QTest::mouseRelease(w.designView(), Qt::RightButton, {}, QPoint(4 * z + 2, 4 * z + 2));
  }
}

TEST_F(DesignViewTest, CentreLinesFallOnTheMiddleColumnOfTheDesign) {
  // For 100 and for 101 columns the red centre line is drawn at the left of column 50.
  for (int width : {100, 101}) {
    Mainform& w = openWindow(width, 60);
    const int z = w.editor().view.ZoomPixels;
    EXPECT_EQ(viewPixel(50 * z, 1), qRgb(255, 0, 0)) << width << " columns";
    EXPECT_NE(viewPixel(49 * z, 1), qRgb(255, 0, 0));
  }
  // A window built by hand with NoCentreLines set; the calls that follow repeat what showWindow is
  // expected to do, in the same order: load, bounds, show, resize, events, layout, redraw.
  AppState quiet;
  quiet.NoCentreLines = true;
  quiet.AppDir = appDir_;
  window_ = std::make_unique<Mainform>(quiet);
  window_->load();
  eng::SetBounds(v16(100), v16(60));
  window_->show();
  window_->resize(1000, 700);
  QApplication::processEvents();
  window_->LayoutDesignView();
  window_->RedrawDesign();
  EXPECT_NE(viewPixel(50 * window_->editor().view.ZoomPixels, 1), qRgb(255, 0, 0)) << "-NOLINE";
}

TEST_F(DesignViewTest, EachViewStyleDrawsTheCellsItsOwnWay) {
  Mainform& w = openWindow(20, 20);
  setThread(1, qRgb(200, 0, 0), qRgb(0, 200, 0));
  // Palette entry 1 gets symbol 33, red as its thread and green as its alternative colour; entry
  // 0, the cloth, gets an off-white.
  eng::SetPalSymbol(v16(1), v16(33));
  eng::SetPalColor(v16(0), v32(platform::rgb(250, 250, 240)));
  eng::SetFull(v16(1), v16(1), v16(1));
  // z is the cell size in pixels for the 24-pixel zoom set two lines below.
  const int z = w.editor().view.ZoomPixels * 3;
  w.dispatchTool("btnZoom");
  w.editor().view.ZoomPixels = 24;
  w.LayoutDesignView();
  // Counts the pixels of one colour inside cell (cx, cy), leaving out its first row and column,
  // where grid lines fall.
  auto countIn = [&](int cx, int cy, QRgb colour) {
    int n = 0;
    for (int y = cy * z + 1; y < (cy + 1) * z; ++y)
      for (int x = cx * z + 1; x < (cx + 1) * z; ++x) n += viewPixel(x, y) == colour;
    return n;
  };
  // For each style: the colour a stitched cell must show (more than 10 pixels) and the colour at
  // the middle of empty cell (3, 3).
  struct Case {
    const char* tool;
    QRgb stitched, empty;
  } cases[] = {{"btnColourBlock", qRgb(200, 0, 0), qRgb(250, 250, 240)},
               {"btnBlackSymbols", qRgb(0, 0, 0), qRgb(255, 255, 255)},
               {"btnColourSymbols", qRgb(0, 200, 0), qRgb(255, 255, 255)},
               {"btnSymbolsOnColour", qRgb(0, 200, 0), qRgb(250, 250, 240)}};
  for (const Case& c : cases) {
    w.dispatchTool(c.tool);
    EXPECT_GT(countIn(1, 1, c.stitched), 10) << c.tool;
    EXPECT_EQ(viewPixel(3 * z + z / 2, 3 * z + z / 2), c.empty) << c.tool;
  }
  // After the loop the style is symbols on colour, whose symbols are black on the green
  // alternative.
  EXPECT_GT(countIn(1, 1, qRgb(0, 0, 0)), 10) << "black symbols on the alternative colour";
  w.dispatchTool("mnuAida");
  EXPECT_EQ(w.editor().view.ViewMode, 4);
  // In the stitched view (mode 4) the middle of cell (1, 1), where the cross meets, is the red
  // thread, and empty cells show the Aida texture of the cloth colour.
  EXPECT_EQ(viewPixel(1 * z + z / 2, 1 * z + z / 2), qRgb(200, 0, 0)) << "the crossing";
  EXPECT_EQ(viewPixel(3 * z + 3, 3 * z + 3),
            clothTexture(QColor(250, 250, 240), ClothWeave::Aida).pixel(3, 3));
}

TEST_F(DesignViewTest, ClothStylesSwitchToTheStitchedView) {
  Mainform& w = openWindow();
  w.dispatchTool("btnBlackSymbols");
  // Choosing a cloth weave while another style is on moves the view to stitched mode 4 and moves
  // the ticks on the view buttons.
  w.dispatchTool("mnuEvenWeave");
  EXPECT_EQ(w.editor().view.ViewMode, 4);
  EXPECT_EQ(w.editor().view.ClothStyle, 1);
  EXPECT_TRUE(tool("bndView", "btnStitchedView")->checked());
  EXPECT_FALSE(tool("bndView", "btnBlackSymbols")->checked());
}

TEST_F(DesignViewTest, AnyClothCountTakesNumbersFromAboveZeroToBelow200) {
  Mainform& w = openWindow();
  prompter_->type("18.5");
  // The scripted text 18.5 answers the input box opened by mnuAny.
  w.dispatchTool("mnuAny");
  EXPECT_EQ(w.editor().doc.HolesPerInch, 18.5f);
  EXPECT_TRUE(tool("popCloth", "mnuAny")->checked());
  EXPECT_EQ(prompter_->prompts().last(), msg(29) + "\n\n" + msg(115));
  // The count is kept as a float: a number that rounds to 200 or to 0 there
  // would make a chart its reader refuses.
  for (const char* bad :
       {"0", "200", "lots", "199.999999999", "0.00000000000000000000000000000000000000000000001"}) {
    const std::size_t shown = prompter_->shown().size();
    prompter_->type(bad);
    w.dispatchTool("mnuAny");
    EXPECT_EQ(w.editor().doc.HolesPerInch, 18.5f) << bad;
    ASSERT_EQ(prompter_->shown().size(), shown + 1) << bad;
    EXPECT_EQ(prompter_->shown().back().text, messages().joined({32, 33, 34}));
    EXPECT_EQ(prompter_->shown().back().title, msg(35));
  }
  // A fixed count from the menu also replaces a typed one and takes the tick.
  w.dispatchTool("mnu13");
  EXPECT_EQ(w.editor().doc.HolesPerInch, 13.5f);
  EXPECT_TRUE(tool("popCloth", "mnu13")->checked());
}

TEST_F(DesignViewTest, AnyClothCountCancelledIsSilentAndARejectedOneKeepsTheTick) {
  Mainform& w = openWindow();
  w.dispatchTool("mnu18");
  const std::size_t shown = prompter_->shown().size();
  // An input box with no scripted answer counts as cancelled.
  w.dispatchTool("mnuAny");  // nothing scripted: the input box is cancelled
  EXPECT_EQ(prompter_->shown().size(), shown) << "no warning";
  EXPECT_TRUE(tool("popCloth", "mnu18")->checked());
  EXPECT_FALSE(tool("popCloth", "mnuAny")->checked());
  // A count of 0 is refused with a warning, and the document keeps 18.
  prompter_->type("0");
  w.dispatchTool("mnuAny");
  EXPECT_EQ(prompter_->shown().size(), shown + 1);
  EXPECT_EQ(w.editor().doc.HolesPerInch, 18.0f);
  EXPECT_TRUE(tool("popCloth", "mnu18")->checked()) << "the tick stays on the real count";
  EXPECT_FALSE(tool("popCloth", "mnuAny")->checked());
  EXPECT_FALSE(tool("popCloth", "mnuColour")->action()->isCheckable()) << "Colour... has no tick";
}

TEST_F(DesignViewTest, GridCommandsToggleAndRecolourTheGrid) {
  Mainform& w = openWindow();
  w.dispatchTool("mnuGrid");
  EXPECT_FALSE(w.editor().view.bShowGrid);
  EXPECT_FALSE(tool("popView", "mnuGrid")->checked());
  EXPECT_EQ(viewPixel(0, 5), qRgb(255, 255, 255)) << "no grid line";
  w.dispatchTool("mnuGrid");
  EXPECT_TRUE(w.editor().view.bShowGrid);
}

// Answers the colour chooser with one of its named colours.
class ChoosingPrompter : public ScriptedPrompter {
 public:
  explicit ChoosingPrompter(int position) : m_position(position) {}
  // Answers only the colour chooser; any other dialog goes to the scripted prompter, so message
  // boxes still work.
  int showModal(QDialog& dialog) override {
    auto* chooser = dynamic_cast<ColourChooser*>(&dialog);
    if (!chooser) return ScriptedPrompter::showModal(dialog);
    // A negative position makes the chooser cancel, which the colour commands must treat as no
    // change.
    if (m_position < 0) {
      chooser->reject();
      return QDialog::Rejected;
    }
    // Records whether the chooser was asked to show its cloth preview, for the test to check.
    shownCloth = chooser->ShowCloth;
    chooser->choose(m_position);
    chooser->accept();
    return QDialog::Accepted;
  }
  // Set only when a chooser was accepted; a rejected chooser leaves it as it was.
  bool shownCloth = false;

 private:
  int m_position;
};

TEST_F(DesignViewTest, ClothAndGridColoursComeFromTheChooser) {
  Mainform& w = openWindow();
  auto chooser = std::make_unique<ChoosingPrompter>(10);  // "Rust"
  ChoosingPrompter* answers = chooser.get();
  // setPrompter hands back the prompter in use, which is put back at the end of the test.
  auto previous = setPrompter(std::move(chooser));
  w.dispatchTool("mnuColour");
  // The cloth colour command shows the cloth preview, sets palette entry 0 and takes an undo
  // snapshot, which sets ChartDirty to 1.
  EXPECT_TRUE(answers->shownCloth);
  EXPECT_EQ(eng::GetPalColor(v16(0)), platform::rgb(255, 116, 53));
  EXPECT_EQ(w.editor().doc.ChartDirty, 1) << "an undo snapshot was taken";
  w.dispatchTool("mnuGridColour");
  EXPECT_FALSE(answers->shownCloth);
  EXPECT_EQ(w.editor().doc.GridColour, platform::rgb(255, 116, 53));
  // The grid colour is also stored in the settings as the decimal text of the packed colour.
  EXPECT_EQ(eng::setting(settings::GridColour), QString::number(platform::rgb(255, 116, 53)));
  setPrompter(std::make_unique<ChoosingPrompter>(-1));
  w.dispatchTool("mnuColour");
  EXPECT_EQ(eng::GetPalColor(v16(0)), platform::rgb(255, 116, 53)) << "cancel keeps the colour";
  setPrompter(std::move(previous));
}

TEST_F(DesignViewTest, HomeShowsTheTopLeftCellAndRedrawsOnce) {
  Mainform& w = openWindow();
  w.pipeline().scrollTo(120, 45);
  const int before = w.pipeline().redraws();
  // Home scrolls both ways to 0 with exactly one redraw, not one per scroll bar.
  w.designArea()->home->click();
  EXPECT_EQ(w.editor().view.ScrollCol, 0);
  EXPECT_EQ(w.editor().view.ScrollRow, 0);
  EXPECT_EQ(w.pipeline().redraws(), before + 1);
  EXPECT_EQ(w.designArea()->hScroll->value(), 0);
}

TEST_F(DesignViewTest, ScrollingMovesTheViewAndCancelsAnArmedPaste) {
  Mainform& w = openWindow();
  eng::SetFull(v16(15), v16(0), v16(1));
  // Tool 10 is armed and, as the asserts below show, setting the scroll bar drops back to tool 0.
  w.selectTool(10);
  w.designArea()->hScroll->setValue(15);
  EXPECT_EQ(w.editor().view.ScrollCol, 15);
  EXPECT_EQ(w.editor().tools.CurrentTool, 0);
  EXPECT_EQ(viewPixel(3, 3), platform::toQRgb(eng::GetPalColor(v16(1)))) << "column 15 at the left";
  // A drag of the horizontal thumb shows the range of visible columns, first to last, in the
  // status line.
  w.scrollDragged(Qt::Horizontal, 10);
  EXPECT_EQ(tool("bndStatus", "infoline")->caption(),
            QStringLiteral("  10 - %1").arg(10 + w.editor().view.ViewCols - 1));
}

TEST_F(DesignViewTest, TheWheelScrollsDownAndUpAndStopsAtTheEnds) {
  Mainform& w = openWindow();
  // Derived from the zoom of 8 and the system's wheel setting, so the test holds on any desktop.
  const int step = wheelCellsPerNotch(8, QApplication::wheelScrollLines());
  eng::SetFull(v16(0), v16(step), v16(1));
  // A negative notch turns toward the user and scrolls down.
  turnWheel(w, {40, 40}, -1);
  EXPECT_EQ(w.editor().view.ScrollRow, step);
  EXPECT_EQ(w.editor().view.ScrollCol, 0);
  EXPECT_EQ(w.designArea()->vScroll->value(), step);
  EXPECT_EQ(viewPixel(3, 3), platform::toQRgb(eng::GetPalColor(v16(1)))) << "redrawn from there";
  turnWheel(w, {40, 40}, 1);
  EXPECT_EQ(w.editor().view.ScrollRow, 0);
  turnWheel(w, {40, 40}, 1);
  EXPECT_EQ(w.editor().view.ScrollRow, 0) << "the top stays the top";
  // A turn of 100 notches stops at the last full view, 200 - ViewRows.
  turnWheel(w, {40, 40}, -100);
  EXPECT_EQ(w.editor().view.ScrollRow, 200 - w.editor().view.ViewRows) << "the bottom row shows";
  EXPECT_EQ(w.designArea()->vScroll->value(), w.designArea()->vScroll->maximum());
  // The excess of the big turn is not kept, so a single notch back leaves the end at once.
  turnWheel(w, {40, 40}, 1);
  EXPECT_EQ(w.editor().view.ScrollRow, 200 - w.editor().view.ViewRows - step)
      << "turning past the end is not owed: one notch back moves at once";
}

TEST_F(DesignViewTest, ShiftOrASidewaysWheelScrollsLeftAndRight) {
  Mainform& w = openWindow();
  const int step = wheelCellsPerNotch(8, QApplication::wheelScrollLines());
  // With Shift, a vertical turn scrolls sideways, two notches down giving two steps right.
  turnWheel(w, {40, 40}, -2, Qt::ShiftModifier);
  EXPECT_EQ(w.editor().view.ScrollCol, 2 * step);
  EXPECT_EQ(w.editor().view.ScrollRow, 0);
  EXPECT_EQ(w.designArea()->hScroll->value(), 2 * step);
  // A horizontal angle of one notch scrolls one step left, from 2 * step back to step.
  turnWheel(w, {40, 40}, 0, {}, QPoint(120, 0));
  EXPECT_EQ(w.editor().view.ScrollCol, step) << "a tilted wheel or a touchpad";
  turnWheel(w, {40, 40}, 5, Qt::ShiftModifier);
  EXPECT_EQ(w.editor().view.ScrollCol, 0);
  turnWheel(w, {40, 40}, -100, Qt::ShiftModifier);
  EXPECT_EQ(w.editor().view.ScrollCol, 200 - w.editor().view.ViewCols);
  EXPECT_EQ(w.editor().view.ScrollRow, 0);
}

TEST_F(DesignViewTest, FineWheelTurnsAddUpToWholeCells) {
  Mainform& w = openWindow();
  const int step = wheelCellsPerNotch(8, QApplication::wheelScrollLines());
  // A turn of -10 eighths is one twelfth of the 120 of a notch; with step 8 it moves 8 / 12 = 0
  // rows, the rest being kept for later turns.
  turnWheel(w, {40, 40}, 0, {}, QPoint(0, -10));
  EXPECT_EQ(w.editor().view.ScrollRow, step / 12) << "a twelfth of a notch";
  // The twelve small turns add up to -120, one whole notch.
  for (int i = 1; i < 12; ++i) turnWheel(w, {40, 40}, 0, {}, QPoint(0, -10));
  EXPECT_EQ(w.editor().view.ScrollRow, step) << "twelve make one notch";
}

TEST_F(DesignViewTest, CtrlWheelZoomsThroughTheListKeepingTheCellUnderTheMouse) {
  Mainform& w = openWindow();
  const QPoint mouse(205, 158);  // cell (75, 59), off every grid line at 7 to 9 pixels
  eng::SetFull(v16(75), v16(59), v16(1));
  // At 8 pixels, pixel (205, 158) is view cell (25, 19), and scrolled to (50, 40) it shows cell
  // (75, 59).
  w.scrollTo(50, 40);
  w.RedrawDesign();
  const QRgb thread = platform::toQRgb(eng::GetPalColor(v16(1)));
  ASSERT_EQ(viewPixel(mouse.x(), mouse.y()), thread);
  turnWheel(w, mouse, 1, Qt::ControlModifier);
  // One notch up is the next zoom in the list, 9 pixels, shown as index 6 in both zoom lists; 205
  // / 9 = 22, so ScrollCol becomes 75 - 22 = 53.
  EXPECT_EQ(w.editor().view.ZoomPixels, 9);
  EXPECT_EQ(tool("bndToolbar", "btnZoom")->comboIndex(), 6);
  EXPECT_EQ(tool("popView", "btnZoom")->comboIndex(), 6);
  EXPECT_EQ(w.editor().view.ScrollCol + mouse.x() / 9, 75);
  EXPECT_EQ(w.editor().view.ScrollRow + mouse.y() / 9, 59);
  EXPECT_EQ(viewPixel(mouse.x(), mouse.y()), thread);
  turnWheel(w, mouse, -2, Qt::ControlModifier);
  // Two notches down go to 7 pixels, and 205 / 7 = 29 puts ScrollCol at 75 - 29 = 46.
  EXPECT_EQ(w.editor().view.ZoomPixels, 7);
  EXPECT_EQ(w.editor().view.ScrollCol + mouse.x() / 7, 75);
  EXPECT_EQ(w.editor().view.ScrollRow + mouse.y() / 7, 59);
  EXPECT_EQ(viewPixel(mouse.x(), mouse.y()), thread);
  EXPECT_EQ(w.designArea()->hScroll->value(), w.editor().view.ScrollCol);
  EXPECT_EQ(w.designArea()->vScroll->value(), w.editor().view.ScrollRow);
}

TEST_F(DesignViewTest, CtrlWheelStopsAtTheEndsOfTheZoomListAndOfTheDesign) {
  Mainform& w = openWindow();
  // From scroll 0 at 8 pixels, pixel 205 shows cell 25; at 10 pixels it is view cell 20, so
  // ScrollCol becomes 5.
  turnWheel(w, {205, 158}, 2, Qt::ControlModifier);
  EXPECT_EQ(w.editor().view.ZoomPixels, 10);
  EXPECT_EQ(w.editor().view.ScrollCol, 5) << "cell 25 stays under the mouse";
  // Pixel 5 is view cell 0 at both 10 and 9 pixels, so a zoom there keeps ScrollCol at 5.
  turnWheel(w, {5, 5}, -1, Qt::ControlModifier);
  EXPECT_EQ(w.editor().view.ScrollCol, 5);
  turnWheel(w, {205, 158}, -10, Qt::ControlModifier);
  EXPECT_EQ(w.editor().view.ZoomPixels, 3) << "the first entry, 10 %";
  EXPECT_EQ(w.editor().view.ScrollCol, 0) << "never before the first column";
  // 60 eighths is half a notch; zoom steps are counted only once a whole notch has built up.
  turnWheel(w, {40, 40}, 0, Qt::ControlModifier, QPoint(0, 60));
  EXPECT_EQ(w.editor().view.ZoomPixels, 3) << "half a notch is not a step";
  turnWheel(w, {40, 40}, 0, Qt::ControlModifier, QPoint(0, 60));
  EXPECT_EQ(w.editor().view.ZoomPixels, 4) << "two halves are";
  // Placed near the end of the list, one more notch must stop at its last entry and go no further.
  tool("bndToolbar", "btnZoom")->setComboIndex(49);
  turnWheel(w, {40, 40}, 1, Qt::ControlModifier);
  EXPECT_EQ(w.editor().view.ZoomPixels, 52) << "the last entry, 500 %";
}

TEST_F(DesignViewTest, TheRangeTextFollowsAThumbDragToItsEnd) {
  Mainform& w = openWindow();
  QScrollBar* bar = w.designArea()->vScroll;
  // With the thumb held, each position change counts as a drag rather than a plain scroll.
  bar->setSliderDown(true);  // the thumb held by the mouse
  // Only the last position must be reflected, not an earlier one.
  for (int row : {5, 10, 30}) bar->setSliderPosition(row);
  EXPECT_EQ(tool("bndStatus", "infoline")->caption(),
            QStringLiteral("  30 - %1").arg(30 + w.editor().view.ViewRows - 1));
  EXPECT_EQ(w.editor().view.ScrollRow, 30) << "the view follows as well";
  bar->setSliderDown(false);
  // Letting the thumb go must leave the bar usable.
  EXPECT_TRUE(bar->isEnabled());
}

TEST_F(DesignViewTest, DraggingTheSplitterWidensThePanelAndNarrowsTheView) {
  Mainform& w = openWindow();
  DesignArea* area = w.designArea();
  const int colsBefore = w.editor().view.ViewCols;
  // Pressing shows a separate bar that follows the drag until release.
  area->pressSplitter();
  EXPECT_TRUE(area->splitterBar->isVisible());
  area->dragSplitter(area->width());  // far right: held 60 pixels from the edge
  EXPECT_EQ(area->splitterBar->x() + area->splitterBar->width(), area->width() - 60);
  area->releaseSplitter();
  EXPECT_FALSE(area->splitterBar->isVisible());
  // A drag past the right limit leaves the palette panel at seven tenths of the area, rounded.
  EXPECT_EQ(area->palettePanel->width(), int(std::lround(0.7 * area->width())));
  EXPECT_LT(w.editor().view.ViewCols, colsBefore) << "the view was laid out again";
  area->pressSplitter();
  // A drag to 0 holds the bar's right edge 60 pixels from the left, then the view widens beyond
  // its first width.
  area->dragSplitter(0);
  EXPECT_EQ(area->splitterBar->x() + area->splitterBar->width(), 60);
  area->releaseSplitter();
  EXPECT_GT(w.editor().view.ViewCols, colsBefore);
}

TEST_F(DesignViewTest, PressingOnTheViewPaintsTheCellUnderTheMouse) {
  Mainform& w = openWindow();
  const int z = w.editor().view.ZoomPixels;
  w.editor().tools.CurrentColour = 3;
  QTest::mouseClick(w.designView(), Qt::LeftButton, {}, QPoint(5 * z + 2, 2 * z + 2));
  EXPECT_EQ(eng::GetColor1(v16(5), v16(2)), 3);
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
  EXPECT_EQ(viewPixel(5 * z + 3, 2 * z + 3), platform::toQRgb(eng::GetPalColor(v16(3))));
  QTest::mouseClick(w.designView(), Qt::RightButton, {}, QPoint(5 * z + 2, 2 * z + 2));
  EXPECT_EQ(eng::GetUsed(v16(5), v16(2)), 0);
  // Knot placement is a separate tool, so the same click must add no stitch.
  w.dispatchTool("btnKnots");  // other tools are not the stitch painter's
  QTest::mouseClick(w.designView(), Qt::LeftButton, {}, QPoint(6 * z + 2, 2 * z + 2));
  EXPECT_EQ(eng::GetUsed(v16(6), v16(2)), 0);
}

TEST(ColourChooser, CancelKeepsTheColourAndBlackClothIsBlack) {
  ColourChooser chooser;
  chooser.setColor(platform::rgb(1, 2, 3));
  chooser.ShowCloth = true;
  chooser.show();
  // The chooser lists 19 named colours.
  EXPECT_EQ(chooser.list()->count(), 19);
  chooser.choose(0);  // Black
  const QImage preview = chooser.preview()->pixmap().toImage();
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(preview.pixelColor(x, y), QColor(Qt::black));
  chooser.reject();
  // A rejected chooser reports no result and keeps the colour set before it was shown.
  EXPECT_FALSE(chooser.Result);
  EXPECT_EQ(chooser.Color(), platform::rgb(1, 2, 3));
}

TEST(ColourChooser, ADragOutsideThePictureStopsChangingTheColour) {
  ColourChooser chooser;
  // Pressing on the picture picks the colour under the pointer into the swatch.
  chooser.pressPicture({50, 40});
  const QColor picked = chooser.swatchColour();
  // Drags to (150, 40) and (0, 40) leave the swatch as it was; the drag to (10, 10) takes the
  // picture's pixel there.
  chooser.dragPicture({150, 40});
  chooser.dragPicture({0, 40});
  EXPECT_EQ(chooser.swatchColour(), picked);
  chooser.dragPicture({10, 10});
  EXPECT_EQ(chooser.swatchColour(), ColourChooser::colourPicture().pixelColor(10, 10));
  chooser.accept();
  EXPECT_TRUE(chooser.Result);
  // On accept, the chosen colour is the swatch colour converted to the platform's packed form.
  EXPECT_EQ(chooser.Color(), platform::fromQRgb(chooser.swatchColour().rgb()));
}

TEST(ColourChooser, AMoveOverThePictureWithoutAButtonLeavesTheNamedColours) {
  ColourChooser chooser;
  chooser.show();
  chooser.choose(3);
  const QColor named = chooser.swatchColour();
  ASSERT_EQ(chooser.list()->currentIndex(), 3);
  EXPECT_TRUE(chooser.picture()->hasMouseTracking()) << "moves come without a button";
  // A move with no button held must clear the selection in the named list yet leave the swatch
  // unchanged.
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), QPointF(30, 30), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(chooser.picture(), &move);
  EXPECT_EQ(chooser.list()->currentIndex(), -1);
  EXPECT_EQ(chooser.swatchColour(), named) << "only a held button picks a colour";
}

TEST(ColourChooser, IsWideEnoughForItsTitle) {
  ColourChooser chooser;
  EXPECT_GE(chooser.width(), titleRoom(chooser.windowTitle()));
  // The picture begins 20 pixels below the top of the dialog.
  EXPECT_EQ(chooser.picture()->mapTo(&chooser, QPoint()).y(), 20);
}

}  // namespace
}  // namespace wz::test
