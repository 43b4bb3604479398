// The backstitch tool's right click: the line it picks, and the undo
// snapshot it takes only when it deletes one.
#include "design_mouse.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

// No fixture of its own: each test builds its window through ShellTest.
class BackStitchDeleteTest : public ShellTest {};

// Only the end points are kept. The defaulted == lets EXPECT_EQ compare whole vectors of lines.
struct Line {
  float x1, y1, x2, y2;
  bool operator==(const Line&) const = default;
};

// Copies the lines in list order, so the order of the lines that remain is compared too.
std::vector<Line> linesOf(const BackStitches& lines) {
  std::vector<Line> out;
  for (const BackStitch& l : lines) out.push_back({l.x1, l.y1, l.x2, l.y2});
  return out;
}

// At 8 pixels a cell the reach beyond an exact hit is 3 pixels: 0.375 cells.
TEST_F(BackStitchDeleteTest, ARightClickDeletesTheLineHitElseTheNearestWithinReach) {
  const Line level{20, 20, 24, 20}, lower{20, 21, 24, 21}, half{20, 20.5f, 24, 20.5f};
  const Line across{0, 2.5f, 4, 2.5f}, diagonal{0, 0, 4, 4};
  struct Case {
    const char* name;
    std::vector<Line> lines;
    double x, y;
    std::vector<Line> left;
  } cases[] = {
      {"an exact hit before a nearer line", {across, diagonal}, 2.0, 2.45, {across}},
      {"the nearer of two", {level, lower}, 22, 20.7, {level}},
      {"the first of two as near", {level, half}, 22, 20.25, {half}},
      {"2.4 pixels away", {level}, 22, 20.3, {}},
      {"3.2 pixels away", {level}, 22, 20.4, {level}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh window, so lines from an earlier case can't be picked.
    Mainform& w = showWindow(60, 40);
    w.dispatchTool("btnBack");
    BackStitches& lines = w.editor().doc.DesignBackStitches;
    for (const Line& l : c.lines) lines.Add("", l.x1, l.y1, l.x2, l.y2, 1);
    // The reach and the pixel figures in the cases assume 8 pixels a cell.
    ASSERT_EQ(w.editor().view.ZoomPixels, 8);
    DesignMouse(w).click(c.x, c.y, Qt::RightButton);
    EXPECT_EQ(linesOf(lines), c.left);
  }
}

TEST_F(BackStitchDeleteTest, ARightClickThatDeletesNothingKeepsTheDeletionUndoable) {
  Mainform& w = showWindow(60, 40);
  w.dispatchTool("btnBack");
  DesignMouse mouse(w);
  // A drag with the backstitch tool draws one line.
  mouse.drag(20.1, 20.1, 24.2, 20.2);
  const BackStitches& lines = w.editor().doc.DesignBackStitches;
  ASSERT_EQ(lines.count(), 1);
  w.editor().doc.ChartDirty = 0;
  mouse.click(22.3, 20, Qt::RightButton);
  ASSERT_EQ(lines.count(), 0);
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
  w.editor().doc.ChartDirty = 0;
  // The click is far from any line. It must take no snapshot, or the Undo below would only return
  // to the state after the deletion.
  mouse.click(40.5, 30.5, Qt::RightButton);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0) << "nothing changed";
  // Undo brings back the deleted line, which proves the deletion's own snapshot is still the
  // latest one.
  w.dispatchTool("btnUndo");
  EXPECT_EQ(lines.count(), 1);
}

}  // namespace
}  // namespace wz::test
