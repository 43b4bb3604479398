// How often the design view repaints for the common changes of a design:
// cells painted one by one and whole redraws. The bounds are the counts the
// program had when they were recorded; a change may lower them, never raise
// them. (The full view is a modal picture: nothing changes the design while
// it is open.)
#include <QFile>
#include <QScrollBar>
#include <functional>

#include "chart_commands.h"
#include "design_area.h"
#include "design_engine.h"
#include "design_mouse.h"
#include "grid.h"
#include "grid_events.h"
#include "palette.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

class RepaintCountTest : public ShellTest {
 public:  // the table's lambdas use the window and the mouse
  void SetUp() override {
    ShellTest::SetUp();
    copyData({"fill.cur", "select.cur"});
  }
  Mainform& open() {
    Mainform& w = showWindow(60, 40);
    mouse = std::make_unique<DesignMouse>(w);
    return w;
  }
  ScriptedPrompter& script() { return *prompter_; }
  std::unique_ptr<DesignMouse> mouse;
};

struct Repaints {
  int cells = 0, redraws = 0;
};

struct RepaintCase {
  const char* name;
  // Sets up what the change needs; its repaints are not counted.
  std::function<void(RepaintCountTest&, Mainform&)> prepare;
  std::function<void(RepaintCountTest&, Mainform&)> change;
  Repaints most;
};

TEST_F(RepaintCountTest, CommonChangesRepaintNoMoreThanRecorded) {
  const QString chart = appDir_ + "Saved.CHART";
  const std::vector<RepaintCase> cases = {
      {"a 10-cell stroke of full stitches",
       [](auto&, Mainform& w) { w.dispatchTool("btnFull"); },
       [](auto& t, Mainform&) { t.mouse->drag(1.5, 1.5, 10.5, 1.5); },
       {10, 0}},
      {"a flood fill",
       [](auto&, Mainform& w) {
         eng::fillBlock(2, 6, 2, 6, 3, false);
         w.dispatchTool("btnFill");
       },
       [](auto& t, Mainform&) { t.mouse->click(4.5, 4.5); },
       {0, 1}},
      {"a paste of a copied area",
       [](auto& t, Mainform& w) {
         eng::fillBlock(2, 4, 2, 3, 1, true);
         t.script().chooseMenuEntry(QString("mnuCopyArea"));
         w.dispatchTool("btnSelect");
         t.mouse->drag(2.5, 2.5, 4.5, 3.5);
         w.dispatchTool("btnPaste");
         t.mouse->moveTo(20.5, 20.5, Qt::NoButton);
       },
       [](auto& t, Mainform&) { t.mouse->click(20.5, 20.5); },
       {0, 1}},
      {"a chart opened",
       [&chart](auto& t, Mainform& w) {
         eng::fillBlock(2, 4, 2, 3, 1, true);
         ASSERT_TRUE(SaveChart(w.commands(), chart));
         w.editor().doc.ChartDirty = 0;
         t.script().chooseNext(chart);
       },
       [](auto&, Mainform& w) { w.dispatchTool("open"); },
       {0, 1}},
  };
  for (const RepaintCase& c : cases) {
    SCOPED_TRACE(c.name);
    Mainform& w = open();
    c.prepare(*this, w);
    const DesignPipeline& p = w.pipeline();
    const Repaints before{p.cellPaints(), p.redraws()};
    c.change(*this, w);
    const Repaints made{p.cellPaints() - before.cells, p.redraws() - before.redraws};
    EXPECT_LE(made.cells, c.most.cells);
    EXPECT_LE(made.redraws, c.most.redraws);
    EXPECT_GT(made.cells + made.redraws, 0) << "the change is shown at once";
    window_.reset();
  }
}

// The view follows the design by itself: what changes it need not ask for
// a repaint.
TEST_F(RepaintCountTest, TheViewFollowsTheDesignsAnnouncements) {
  struct Case {
    const char* name;
    std::function<void()> change;
    Repaints made;
  };
  const std::vector<Case> cases = {
      {"a cell stitched", [] { design::grid().setFull(3, 4, 2); }, {1, 0}},
      {"a cell emptied", [] { design::grid().setFull(5, 5, 0); }, {1, 0}},
      {"a cell that stays as it was", [] { design::grid().setFull(6, 6, 1); }, {0, 0}},
      {"a cell out of sight", [] { design::grid().setFull(900, 900, 1); }, {0, 0}},
      {"a block", [] { design::grid().block(1, 8, 1, 3, 2, true); }, {0, 1}},
      {"a burst of cells",
       [] {
         const design::DesignBurst burst;
         for (int x = 10; x < 20; ++x) design::grid().setFull(x, 2, 1);
       },
       {0, 1}},
      {"a thread's colour", [] { design::palette().setColour(1, 0x102030); }, {0, 1}},
      {"the size", [] { design::grid().setSize(300, 200); }, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mainform& w = open();
    design::grid().setSize(999, 999);
    w.LayoutDesignView();
    design::grid().setFull(5, 5, 1);
    design::grid().setFull(6, 6, 1);
    const DesignPipeline& p = w.pipeline();
    const Repaints before{p.cellPaints(), p.redraws()};
    c.change();
    EXPECT_EQ(p.cellPaints() - before.cells, c.made.cells);
    EXPECT_EQ(p.redraws() - before.redraws, c.made.redraws);
    window_.reset();
  }
}

TEST_F(RepaintCountTest, ANewSizeLaysTheViewOutAgain) {
  Mainform& w = open();
  design::grid().setSize(999, 999);
  const int wide = w.designArea()->hScroll->maximum();
  design::grid().setSize(100, 999);
  EXPECT_LT(w.designArea()->hScroll->maximum(), wide);
}

// A drawing the document asks for in the middle of a burst waits for its
// end: a redraw made before the layout would leave the view at the old size.
TEST_F(RepaintCountTest, ANewSizeIsLaidOutThoughTheDocumentAskedForADrawingFirst) {
  Mainform& w = open();
  design::grid().setSize(999, 999);
  const QScrollBar& across = *w.designArea()->hScroll;
  const int wide = across.maximum();
  const int redraws = w.pipeline().redraws();
  {
    const design::DesignBurst burst;
    design::grid().setSize(100, 999);
    w.editor().doc.GridColour = 0x123456;  // announced at once, outside a document burst
  }
  EXPECT_LT(across.maximum(), wide);
  EXPECT_EQ(w.pipeline().redraws(), redraws + 1);
}

TEST_F(RepaintCountTest, APaintedCellLooksAsARedrawShowsIt) {
  Mainform& w = open();
  w.editor().view.ViewMode = int(eng::ViewStyle::BlackSymbols);
  design::grid().setFull(3, 3, 2);
  w.RedrawDesign();
  const QImage redrawn = w.designView()->image();
  design::grid().setFull(3, 3, 0);
  design::grid().setFull(3, 3, 2);
  EXPECT_EQ(w.designView()->image(), redrawn) << "stitched again";
  design::grid().setFull(3, 3, 0);
  const QImage emptied = w.designView()->image();
  w.RedrawDesign();
  EXPECT_EQ(w.designView()->image(), emptied) << "emptied, in a symbol style";
}

}  // namespace
}  // namespace wz::test
