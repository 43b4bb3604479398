// How often the design view repaints for the common changes of a design:
// cells painted one by one and whole redraws. The bounds are the counts the
// program had when they were recorded; a change may lower them, never raise
// them. (The full view is a modal picture: nothing changes the design while
// it is open.)
#include <QFile>
#include <functional>

#include "chart_commands.h"
#include "design_engine.h"
#include "design_mouse.h"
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

}  // namespace
}  // namespace wz::test
