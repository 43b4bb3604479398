// Copy and paste of areas against the engine's grid, the used area, the
// design-wide moves, and the paste preview and its undo snapshot.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "area_copy_paste.h"
#include "area_picture.h"
#include "design_engine.h"
#include "design_moves.h"
#include "editor.h"
#include "editor_host.h"
#include "engine.h"
#include "engine_values.h"
#include "tool.h"
#include "tool_table.h"

namespace wz::editor {

// Declared in AreaRect's own namespace, so argument-dependent lookup lets gtest print a failed
// rectangle as its two corners.
void PrintTo(const AreaRect& a, std::ostream* os) {
  *os << "(" << a.AreaLeft << ", " << a.AreaTop << ")-(" << a.AreaRight << ", " << a.AreaBottom
      << ")";
}

namespace {

using test::block;
using test::cellText;

// Counts redraws and undo snapshots, records each selected tool and keeps the last ghost overlay;
// all other drawing calls do nothing.
class RecordingHost : public EditorHost {
 public:
  void redrawDesign() override { ++redraws; }
  void drawGridLines() override {}
  void showInfoText(const QString&, int) override {}
  void setRubberBand(const RubberBand&) override {}
  void drawMarkPreview(double, double, bool) override {}
  void selectTool(int tool) override { selected.push_back(tool); }
  void undoStored() override { ++snapshots; }
  void setBusy(bool) override {}
  void setGhost(const GhostOverlay& g) override { ghost = g; }

  int redraws = 0, snapshots = 0;
  std::vector<int> selected;
  GhostOverlay ghost;
};

class AreaOpsTest : public ::wz::test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Each test starts with a fresh grid, a palette of 20 threads and a 30×20 design with a view
    // of the same size.
    eng::InitArray();
    int16_t threads = 20;
    eng::SetMaxPal(&threads);
    eng::setBounds(30, 20);
    editor_.view.ViewCols = 30;
    editor_.view.ViewRows = 20;
  }
  // Writes a picture into the design with its top-left at (x0, y0).
  void draw(std::string_view picture, int x0, int y0) {
    const AreaBlock b = block(picture);
    for (int i = 0; i < b.h; ++i)
      for (int j = 0; j < b.w; ++j) setCell(x0 + j, y0 + i, b.at(i, j));
  }
  static void setCell(int x, int y, const AreaCell& c) {
    // setFull(x, y, 0) clears the cell first, so only the picture's direction and halves remain.
    eng::setFull(x, y, 0);
    eng::setDirection(x, y, c.Direction);
    eng::setColor1(x, y, c.Color1);
    eng::setColor2(x, y, c.Color2);
  }
  static std::string at(int x, int y) {
    const eng::Cell c = eng::cell(x, y);
    // The cell is turned back into picture text so that expectations read like the pictures.
    return cellText({uint8_t(c.Color1), uint8_t(c.Color2), uint8_t(c.Direction)});
  }

  RecordingHost host_;
  // Members are built in declaration order, so host_ exists before editor_ takes a reference to
  // it.
  Editor editor_{host_};
};

struct PasteCase {
  const char* name;
  const char* target;
  const char* pasted;
  const char* result;
};

class PasteRules : public AreaOpsTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteRules, StampOneCell) {
  draw(GetParam().target, 4, 4);
  pasteBlock(editor_.doc, block(GetParam().pasted), 4, 4);
  EXPECT_EQ(at(4, 4), GetParam().result);
}

// Each case draws one target cell at (4,4) and pastes one cell onto it. A full stitch replaces a
// split, a lone half lands over an empty cell, and an empty pasted cell leaves the target as it
// was.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteRules,
    ::testing::Values(PasteCase{"FullOntoHalf", "5\\7", "3", "3"},
                      // The full stitch underneath keeps its colour as the other half.
                      PasteCase{"HalfOntoFull", "5", "3\\.", "3\\5"},
                      PasteCase{"SecondHalfOntoFull", "5", ".\\3", "5\\3"},
                      PasteCase{"BothHalves", "5", "3/4", "3/4"},
                      PasteCase{"HalfOntoEmpty", ".", "3/.", "3/."},
                      PasteCase{"EmptyIsTransparent", "5\\7", ".", "5\\7"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AreaOpsTest, PasteStopsAtTheDesignEdgeButItsStitchesDoNot) {
  AreaBlock b = block("1 2 3\n4 5 6\n7 8 9");
  b.BufferKnots.Add({}, 2.5f, 2.5f, 3, 0);
  b.BufferBackStitches.Add({}, 0, 0, 3, 3, 4);
  // A 3×3 block at (28,18) on a 30×20 design writes only 2×2 cells, but its knot moves to 30.5 and
  // its backstitch end to 31, both past the edge.
  pasteBlock(editor_.doc, b, 28, 18);
  EXPECT_EQ(at(28, 18), "1");
  EXPECT_EQ(at(29, 19), "5");
  EXPECT_EQ(at(30, 18), ".") << "a cell beyond the design is not written";
  EXPECT_EQ(at(28, 20), ".");
  ASSERT_EQ(editor_.doc.DesignFrenchKnots.count(), 1);
  EXPECT_FLOAT_EQ(editor_.doc.DesignFrenchKnots.Item(1).X, 30.5f);
  ASSERT_EQ(editor_.doc.DesignBackStitches.count(), 1);
  EXPECT_FLOAT_EQ(editor_.doc.DesignBackStitches.Item(1).x2, 31.0f);
}

// The palette may have shrunk since the copy: what is in a thread it no
// longer holds is not pasted.
TEST_F(AreaOpsTest, ThreadsThePaletteNoLongerHoldsAreNotPasted) {
  draw("5 5 5", 4, 4);
  AreaBlock b = block("21 3/21 21\\.");
  b.BufferKnots.Add({}, 0.5f, 0.5f, 21, 0);
  b.BufferKnots.Add({}, 1.5f, 0.5f, 2, 0);
  b.BufferBackStitches.Add({}, 0, 0, 1, 1, 21);
  // With 20 threads, 21 is dropped. Cell "21" leaves the 5 under it, "3/21" pastes only its 3, and
  // "21\." pastes nothing. The thread-21 knot and backstitch are skipped, while the thread-2 knot
  // is pasted.
  pasteBlock(editor_.doc, b, 4, 4);
  EXPECT_EQ(at(4, 4), "5");
  EXPECT_EQ(at(5, 4), "3/5") << "its other half pasted, as onto a full stitch";
  EXPECT_EQ(at(6, 4), "5");
  ASSERT_EQ(editor_.doc.DesignFrenchKnots.count(), 1);
  EXPECT_EQ(editor_.doc.DesignFrenchKnots.Item(1).ColorIndex, 2);
  EXPECT_EQ(editor_.doc.DesignBackStitches.count(), 0);
}

TEST_F(AreaOpsTest, CopyTakesTheSelectionWithWhatLiesInsideIt) {
  draw("1 2 3 9\n4 5\\6 . 9\n9 9 9 9", 10, 5);
  editor_.doc.DesignFrenchKnots.Add({}, 11.5f, 5.5f, 2, -1);
  editor_.doc.DesignFrenchKnots.Add({}, 14.5f, 5.5f, 2, 0);  // beyond the right edge
  editor_.doc.DesignBackStitches.Add({}, 10, 5, 13, 7, 3);
  editor_.doc.DesignBackStitches.Add({}, 10, 5, 14, 7, 3);  // one end outside
  editor_.view.ScrollCol = 8;
  editor_.view.ScrollRow = 1;
  // The view selection (2,4)-(5,6), shifted by the scroll (8,1), covers design grid lines
  // (10,5)-(13,7): columns 10–12 and rows 5–6.
  editor_.selection = {2, 4, 5, 6, false};
  CopyArea(editor_);
  const AreaBlock& b = editor_.area.content();
  EXPECT_EQ(test::picture(b), "1 2 3\n4 5\\6 .\n");
  ASSERT_EQ(b.BufferKnots.count(), 1);
  // The knot at (11.5,5.5) lands at (1.5,0.5) in the block. The knot at 14.5 and the backstitch
  // that reaches 14 lie outside the selection and are not copied.
  EXPECT_EQ(b.BufferKnots.Item(1), (Knot{{}, 1.5f, 0.5f, 2, -1}));
  ASSERT_EQ(b.BufferBackStitches.count(), 1);
  EXPECT_EQ(b.BufferBackStitches.Item(1), (BackStitch{{}, 0, 0, 3, 2, 3}));
  EXPECT_TRUE(editor_.tools.bSomething_To_Paste);

  // Pasting it elsewhere touches at most its six cells.
  PasteArea(editor_, 12, 12);  // hotspot (2, 1): top-left design cell (18, 12)
  // View (12,12) minus the hotspot gives view (10,11), which the scroll (8,1) puts on design cell
  // (18,12).
  EXPECT_EQ(at(18, 12), "1");
  EXPECT_EQ(at(19, 13), "5\\6");
  // The copied empty cell is transparent, and column 21 is past the block's three columns.
  EXPECT_EQ(at(20, 13), ".");
  EXPECT_EQ(at(21, 12), ".");
}

TEST_F(AreaOpsTest, EraseTakesOnlyWhatItIsAskedFor) {
  const GridArea area{2, 2, 5, 4};
  for (EraseParts parts : {EraseParts::BackStitches, EraseParts::Knots, EraseParts::All}) {
    // Every round starts from the same row and marks, and clearCollections at the end empties both
    // mark collections before the next round.
    draw("1 1 1", 2, 2);
    editor_.doc.DesignFrenchKnots.Add({}, 2.5f, 2.5f, 2, 0);
    editor_.doc.DesignBackStitches.Add({}, 2, 2, 5, 4, 3);
    eraseArea(editor_.doc, area, parts);
    EXPECT_EQ(editor_.doc.DesignBackStitches.count(), parts == EraseParts::Knots ? 1 : 0);
    EXPECT_EQ(editor_.doc.DesignFrenchKnots.count(), parts == EraseParts::BackStitches ? 1 : 0);
    // Only EraseParts::All clears the cells.
    EXPECT_EQ(at(4, 2), parts == EraseParts::All ? "." : "1");
    editor_.clearCollections();
  }
}

struct UsedCase {
  const char* name;
  int boundsX, boundsY;
  std::vector<std::pair<int, int>> stitches;
  std::vector<std::pair<float, float>> knots;
  std::optional<AreaRect> used;
};

class UsedAreaCases : public AreaOpsTest, public ::testing::WithParamInterface<UsedCase> {};

TEST_P(UsedAreaCases, HoldToTheDesign) {
  const UsedCase& c = GetParam();
  eng::setBounds(c.boundsX, c.boundsY);
  for (auto [x, y] : c.stitches) eng::setFull(x, y, 1);
  for (auto [x, y] : c.knots) editor_.doc.DesignFrenchKnots.Add({}, x, y, 1, 0);
  EXPECT_EQ(UsedArea(editor_.doc), c.used);
}

// Each case sets its own bounds. Empty and OnlyMarksOffTheDesign show that no used area is found
// when nothing is stitched inside the design.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsedAreaCases,
    ::testing::Values(
        UsedCase{"Empty", 200, 200, {}, {}, std::nullopt},
        UsedCase{"OneStitch", 200, 200, {{10, 20}}, {}, AreaRect{10, 20, 12, 22}},
        UsedCase{"Span", 200, 200, {{10, 20}, {19, 30}}, {}, AreaRect{10, 20, 19, 30}},
        UsedCase{"LastColumn", 999, 999, {{998, 998}}, {}, AreaRect{998, 998, 998, 998}},
        UsedCase{
            "KnotWidens", 200, 200, {{10, 20}, {19, 30}}, {{40.5f, 5.5f}}, AreaRect{10, 6, 40, 30}},
        UsedCase{"OnlyMarksOffTheDesign", 50, 50, {}, {{60.5f, 10.5f}}, std::nullopt},
        UsedCase{"FullDesign", 3, 3, {{0, 0}, {2, 2}}, {}, AreaRect{0, 0, 2, 2}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AreaOpsTest, AutoCentreMovesTheStitchesIntoTheMiddle) {
  eng::setBounds(200, 200);
  eng::setFull(10, 50, 1);
  eng::setFull(19, 59, 2);
  editor_.doc.DesignFrenchKnots.Add({}, 10.5f, 50.5f, 3, 0);
  ASSERT_TRUE(AutoCentre(editor_));
  // round((200 − 9) ÷ 2 − 10) = 86 across and round((200 − 9) ÷ 2 − 50) = 46 down.
  EXPECT_EQ(at(96, 96), "1");
  EXPECT_EQ(at(105, 105), "2");
  EXPECT_EQ(at(10, 50), ".");
  EXPECT_FLOAT_EQ(editor_.doc.DesignFrenchKnots.Item(1).X, 96.5f);
  // The move took one undo snapshot.
  EXPECT_EQ(host_.snapshots, 1);
}

TEST_F(AreaOpsTest, MovesOfAnEmptyDesignChangeNothing) {
  // Both moves report false on an empty design, and no snapshot, dirty flag or size change
  // follows.
  EXPECT_FALSE(AutoCentre(editor_));
  EXPECT_FALSE(MoveToTopLeft(editor_));
  EXPECT_EQ(croppedSize(editor_.doc), std::nullopt);
  EXPECT_EQ(host_.snapshots, 0);
  EXPECT_EQ(editor_.doc.ChartDirty, 0);
  EXPECT_EQ(eng::boundsX(), 30);
}

TEST_F(AreaOpsTest, AFullDesignStaysWhereItIs) {
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 20; ++y) eng::setFull(x, y, 1 + (x + y) % 5);
  ASSERT_TRUE(AutoCentre(editor_));
  ASSERT_TRUE(MoveToTopLeft(editor_));
  EXPECT_EQ(at(0, 0), "1");
  EXPECT_EQ(at(29, 19), "4");
  EXPECT_EQ(croppedSize(editor_.doc), (DesignSize{30, 20}));
}

TEST_F(AreaOpsTest, MoveToTopLeftThenTheCroppedSizeAndUndoBringBothBack) {
  draw("1 2\n3 4", 7, 9);
  // The 2×2 picture moves from (7,9) to the top-left corner.
  ASSERT_TRUE(MoveToTopLeft(editor_));
  EXPECT_EQ(at(0, 0), "1");
  EXPECT_EQ(at(1, 1), "4");
  const auto size = croppedSize(editor_.doc);
  ASSERT_EQ(size, (DesignSize{2, 2}));
  // Setting the bounds to the cropped size happens after the snapshot, so RestoreUndo must bring
  // back both the 30×20 size and the cells at (7,9).
  eng::setBounds(size->x, size->y);
  editor_.RestoreUndo();
  EXPECT_EQ(eng::boundsX(), 30);
  EXPECT_EQ(eng::boundsY(), 20);
  EXPECT_EQ(at(7, 9), "1");
  EXPECT_EQ(at(0, 0), ".");
}

TEST_F(AreaOpsTest, ThePreviewFollowsTheMouseByItsHotspot) {
  editor_.area.replace(block("1 2 3\n4 5 6"));
  editor_.tools.bSomething_To_Paste = true;
  editor_.useTool(PasteTool);
  editor_.PrepareGhost();
  EXPECT_FALSE(host_.ghost.shown) << "shown at the first move";
  // Preparing the preview takes the undo snapshot for the coming paste.
  EXPECT_EQ(host_.snapshots, 1);
  // The mouse on cell (10,7) minus the 3×2 buffer's hotspot (2,1) puts the top-left on (8,6).
  editor_.move(CellEvent::at(10.5, 7.5, NoButton, NoButton));
  ASSERT_TRUE(host_.ghost.shown);
  EXPECT_EQ(host_.ghost.column, 8);  // hotspot round(1.5) = 2
  EXPECT_EQ(host_.ghost.row, 6);     // round(1) = 1
  // A width of 3 × 8 shows that the picture is drawn at 8 pixels a cell, which is under the
  // MaxGhostPixels limit.
  EXPECT_EQ(host_.ghost.image.size(), QSize(3 * 8, 2 * 8));
  editor_.useTool(FullTool);
  EXPECT_FALSE(host_.ghost.shown) << "another tool takes the preview away";
}

TEST_F(AreaOpsTest, ThePreviewShowsTheThreadsOnAClearGround) {
  eng::setPalColor(3, 0x0000FF);  // red
  AreaBlock b = block(". 3\\.\n. .");
  b.BufferKnots.Add({}, 0.5f, 1.5f, 3, 0);
  b.BufferBackStitches.Add({}, 0, 1, 2, 1, 3);
  // A 2×2 block at 10 pixels a cell gives 20×20. Converting to straight ARGB lets alpha and colour
  // be read directly.
  const QImage ghost = ghostImage(b, 10, 0.2f).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(ghost.size(), QSize(20, 20));
  EXPECT_EQ(qAlpha(ghost.pixel(5, 5)), 0) << "an empty cell lets the design show";
  const QColor half = QColor::fromRgba(ghost.pixel(12, 8));  // the lower-left half of cell (0, 1)
  EXPECT_GT(half.alpha(), 100);
  // Painted pixels carry alpha of about 255 × 170/255, between opaque and clear.
  EXPECT_LT(half.alpha(), 255) << "the threads are see-through";
  EXPECT_GT(half.red(), 240);
  EXPECT_LT(half.green(), 15);
  EXPECT_EQ(qAlpha(ghost.pixel(18, 2)), 0) << "its empty upper-right half";
  // The knot at cell position (0.5,1.5) lands at pixel (5,15).
  EXPECT_GT(qAlpha(ghost.pixel(5, 15)), 0) << "the knot";
  EXPECT_GT(qAlpha(ghost.pixel(15, 11)), 0) << "the backstitch";
}

TEST_F(AreaOpsTest, ThePasteEndingAMoveKeepsTheSnapshotTakenBeforeTheCut) {
  draw("1 2", 3, 3);
  // With no scroll, the selection covers cells (3,3) and (4,3).
  editor_.selection = {3, 3, 5, 4, false};
  editor_.StoreUndo();
  CopyArea(editor_);
  eraseArea(editor_.doc, selectedArea(editor_), EraseParts::All);
  editor_.useTool(PasteTool);
  // KeepSnapshotOfCut stops the preview from taking its own snapshot, so the one taken before the
  // cut stays the one that Undo returns to.
  editor_.PrepareGhost(Editor::PasteUndo::KeepSnapshotOfCut);
  editor_.move(CellEvent::at(11.5, 11.5, NoButton, NoButton));
  editor_.press(CellEvent::at(11.5, 11.5, LeftButton, LeftButton));
  editor_.release(CellEvent::at(11.5, 11.5, LeftButton, NoButton));
  EXPECT_EQ(at(10, 11), "1");
  EXPECT_EQ(host_.snapshots, 1) << "neither the preview nor the paste took another";
  // Undo goes back to before the cut: the 1 returns to (3,3) and the pasted cell at (10,11) is
  // gone.
  editor_.RestoreUndo();
  EXPECT_EQ(at(3, 3), "1");
  EXPECT_EQ(at(10, 11), ".");
}

}  // namespace
}  // namespace wz::editor
