// Motifs and text through the window: saving the paste brush as a motif,
// loading it into another design with its threads matched, damaged files,
// and text written into the brush.
#include <QFile>
#include <QFontDatabase>

#include "design_engine.h"
#include "design_mouse.h"
#include "engine_text.h"
#include "motif.h"
#include "shell_fixture.h"
#include "text_cells.h"
#include "tool_table.h"

namespace wz::test {
namespace {

using editor::AreaBlock;

// Two cells, a knot and a backstitch in threads 1 and 5 of the default palette.
AreaBlock drawnBlock() {
  // at takes row then column. The cell at column 2 of row 1 holds thread 5 with thread 1 as its
  // second half and direction 2; the knot is in thread 5 and the backstitch in thread 1.
  AreaBlock b = AreaBlock::empty(3, 2);
  b.at(0, 0) = {1, 0, 0};
  b.at(1, 2) = {5, 1, 2};
  b.BufferKnots.Add({}, 1.5f, 0.5f, 5, -1);
  b.BufferBackStitches.Add({}, 0, 0, 3, 2, 1);
  return b;
}

// Sets the number, name and colour of palette entry i; the name is built from the number.
void setThread(int i, const QString& number, int32_t colour) {
  eng::setPalNumber(i, number);
  eng::setPalName(i, "Thread " + number);
  eng::setPalColor(i, colour);
}

class MotifCommandsTest : public ShellTest {
 protected:
  QString motifPath() const { return appDir_ + "MOTIFS/rose.MOTIF"; }

  // Puts drawnBlock into the area and marks it ready to paste, so Save Motif writes it through the
  // queued file chooser. The assertion records a fatal failure if no file appears.
  void saveBrushAsMotif(Mainform& w) {
    w.editor().area.replace(drawnBlock());
    w.editor().tools.bSomething_To_Paste = true;
    prompter_->chooseNext(motifPath());
    w.dispatchTool("mnuSaveMotif");
    ASSERT_TRUE(QFile::exists(motifPath()));
  }
};

// With no brush, only the explanation is shown and no file chooser is opened.
TEST_F(MotifCommandsTest, SavingWithoutABrushSaysHowToMakeOne) {
  Mainform& w = loadWindow();
  w.dispatchTool("mnuSaveMotif");
  EXPECT_EQ(shownTexts(),
            QStringList{"No motif is currently in memory.\nPlease use the 'Select an "
                        "Area' tool to copy\npart of the design for use as a motif."});
  EXPECT_TRUE(prompter_->choosers().isEmpty());
}

TEST_F(MotifCommandsTest, TheBrushIsSavedAtItsOwnSizeWithItsOwnThreadsInUse) {
  Mainform& w = loadWindow();
  saveBrushAsMotif(w);
  motifs::Motif m;
  ASSERT_TRUE(m.Read_From_File(motifPath()));
  EXPECT_EQ(m.Width, 3);
  EXPECT_EQ(m.Height, 2);
  // There is one stitch entry per filled cell. Entry 1 is column 2, row 1 with thread 5 and its
  // second half and direction.
  ASSERT_EQ(m.Stitches.size(), 2u);
  EXPECT_EQ(m.Stitches[1], (motifs::Mot_Stitch{{}, 2, 1, 5, 1, 2}));
  ASSERT_EQ(int(m.Palette.size()), eng::maxPal());
  // The motif carries the whole palette but marks only indices 0 and 4, threads 1 and 5, as in
  // use.
  for (size_t k = 0; k < m.Palette.size(); ++k)
    EXPECT_EQ(m.Palette[k].InUse, k == 0 || k == 4) << k;
  EXPECT_EQ(m.Palette[4].Number, eng::palNumber(5));
}

TEST_F(MotifCommandsTest, AMotifLoadsIntoAnotherDesignPastesAndItsChartKeepsIt) {
  Mainform& w = showWindow(60, 40);
  saveBrushAsMotif(w);
  const QString fifthNumber = eng::palNumber(5);
  const int32_t fifthColour = eng::palColor(5);
  const int32_t black = eng::palColor(1);
  w.editor().area.clear();
  w.editor().tools.bSomething_To_Paste = false;
  // Another design: two threads, black second.
  eng::SetMaxPal(eng::v16(2));
  setThread(1, "ANC 9", 0x123456);
  setThread(2, "ANC 403", black);

  prompter_->chooseNext(motifPath());
  w.dispatchTool("mnuLoadMotif");
  // Threads are added by number; black still goes to the black the design has.
  ASSERT_EQ(eng::maxPal(), 4);
  EXPECT_EQ(eng::palColor(3), black);
  EXPECT_EQ(eng::palNumber(4), fifthNumber);
  EXPECT_EQ(eng::palColor(4), fifthColour);
  EXPECT_EQ(eng::GetPalStrands(eng::v16(4)), 2);
  const AreaBlock& brush = w.editor().area.content();
  EXPECT_EQ(brush.w, 3);
  EXPECT_EQ(brush.h, 2);
  // In the remapped brush, the black cell, the black second half and the backstitch go to 2, and
  // the thread 5 cell and the knot go to 4.
  EXPECT_EQ(brush.at(0, 0), (editor::AreaCell{2, 0, 0}));
  EXPECT_EQ(brush.at(1, 2), (editor::AreaCell{4, 2, 2}));
  EXPECT_EQ(brush.BufferKnots.Item(1).ColorIndex, 4);
  EXPECT_EQ(brush.BufferBackStitches.Item(1).ColorIndex, 2);
  EXPECT_TRUE(w.editor().tools.bSomething_To_Paste);
  EXPECT_EQ(w.editor().tools.CurrentTool, editor::PasteTool);
  DesignMouse(w).click(20.5, 20.5);  // the brush's hotspot (2, 1) lands here
  // With the hotspot (2, 1) on cell (20, 20), the brush's column 0, row 0 lands at (20 - 2, 20 -
  // 1) = (18, 19).
  EXPECT_EQ(eng::cell(18, 19), (eng::Cell{2, 0, 0}));
  EXPECT_EQ(eng::cell(20, 20), (eng::Cell{4, 2, 2}));

  // Save As, New and then Open show that the added threads, the pasted cell and the knot were
  // written to the chart file.
  prompter_->chooseNext(appDir_ + "other.CHART");
  w.dispatchTool("saveas");
  ASSERT_TRUE(QFile::exists(appDir_ + "other.CHART"));
  w.dispatchTool("mnuNew");
  prompter_->chooseNext(appDir_ + "other.CHART");
  w.dispatchTool("open");
  EXPECT_EQ(eng::maxPal(), 4);
  EXPECT_EQ(eng::palNumber(4), fifthNumber);
  EXPECT_EQ(eng::cell(20, 20), (eng::Cell{4, 2, 2}));
  EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 1);
}

TEST_F(MotifCommandsTest, ACopiedSelectionSavesAtItsOwnSizeAndLoadsWithoutGrowing) {
  copyData({"select.cur"});
  Mainform& w = showWindow(60, 40);
  eng::fillBlock(2, 4, 2, 3, 1, true);
  eng::setFull(5, 2, 2);  // just beyond the selection: not part of the motif
  w.editor().doc.DesignFrenchKnots.Add({}, 2.5f, 2.5f, 3, 0);
  // The menu that appears after the selection is answered with Copy Area.
  prompter_->chooseMenuEntry(QStringLiteral("mnuCopyArea"));
  w.dispatchTool("btnSelect");
  // Dragging from (2.5, 2.5) to (4.5, 3.5) selects the 3 x 2 block at columns 2 to 4 and rows 2 to
  // 3. The knot at x 2.5 therefore sits at 2.5 - 2 = 0.5 in the motif.
  DesignMouse(w).drag(2.5, 2.5, 4.5, 3.5);
  // The second round saves the reloaded motif brush again, so a reload must not make the brush
  // grow.
  for (int round = 0; round < 2; ++round) {
    prompter_->chooseNext(motifPath());
    w.dispatchTool("mnuSaveMotif");
    motifs::Motif m;
    ASSERT_TRUE(m.Read_From_File(motifPath()));
    EXPECT_EQ(m.Width, 3);
    EXPECT_EQ(m.Height, 2);
    // All six cells of the 3 x 2 selection hold a stitch.
    EXPECT_EQ(m.Stitches.size(), 6u);
    ASSERT_EQ(m.Knots.count(), 1);
    EXPECT_FLOAT_EQ(m.Knots.Item(1).X, 0.5f);
    EXPECT_FALSE(m.Palette[1].InUse) << "thread 2 lies outside the selection";
    prompter_->chooseNext(motifPath());
    w.dispatchTool("mnuLoadMotif");
    EXPECT_EQ(w.editor().area.width(), 3);
    EXPECT_EQ(w.editor().area.height(), 2);
  }
}

TEST_F(MotifCommandsTest, ADamagedMotifLeavesBrushPaletteAndDesignAlone) {
  Mainform& w = loadWindow();
  saveBrushAsMotif(w);
  // The first header differs from a good one only in case. The second has a good header but ends
  // after three numbers. Each must give the reading message and change nothing.
  for (const QByteArray& bytes : {QByteArray("\"Studio motif V1\"\r\n3\r\n2\r\n"),
                                  QByteArray("\"Studio Motif V1\"\r\n3\r\n2\r\n7\r\n")}) {
    writeFile("MOTIFS/bad.MOTIF", bytes);
    const int threads = eng::maxPal();
    const int tool = w.editor().tools.CurrentTool;
    prompter_->chooseNext(appDir_ + "MOTIFS/bad.MOTIF");
    w.dispatchTool("mnuLoadMotif");
    EXPECT_EQ(shownTexts().last(), "There was a problem reading the motif from disk.");
    EXPECT_EQ(eng::maxPal(), threads);
    EXPECT_EQ(w.editor().area.content(), drawnBlock());
    EXPECT_EQ(w.editor().tools.CurrentTool, tool);
  }
  EXPECT_EQ(shownTexts().size(), 3) << "the wrong header is named too";
}

TEST_F(MotifCommandsTest, TextInAFixedFontGivesTheSameCellsEveryRun) {
  // WZ_MOTIF_FONT is registered as an application font so every run renders the same glyphs.
  const int id = QFontDatabase::addApplicationFont(WZ_MOTIF_FONT);
  const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
  ASSERT_FALSE(family.isEmpty());
  Mainform& w = loadWindow();
  eng::setBounds(120, 80);
  w.editor().tools.CurrentColour = 4;
  std::vector<AreaBlock> runs;
  for (int run = 0; run < 2; ++run) {
    // The text dialog is answered with the text AB, the font family and size 14, and then Command1
    // to accept it.
    prompter_->act({WindowAction::Set, "txtText", "AB"});
    prompter_->act({WindowAction::Pick, "lstNames", family});
    prompter_->act({WindowAction::Pick, "lstSizes", "14"});
    prompter_->act({WindowAction::Press, "Command1", {}});
    w.dispatchTool("btnText");
    EXPECT_EQ(w.editor().tools.CurrentTool, editor::PasteTool);
    runs.push_back(w.editor().area.content());
  }
  // The expected cells come from rendering "AB" with two trailing spaces for a 120 x 80 design.
  // cells.at takes column then row, while the block's at takes row then column.
  const motifs::TextCells cells = motifs::renderTextCells("AB  ", {family, 14}, 120, 80);
  ASSERT_EQ(runs[0].w, cells.width);
  ASSERT_EQ(runs[0].h, cells.height);
  for (int r = 0; r < cells.height; ++r)
    for (int c = 0; c < cells.width; ++c)
      EXPECT_EQ(runs[0].at(r, c), (editor::AreaCell{uint8_t(cells.at(c, r) ? 4 : 0), 0, 0}));
  EXPECT_EQ(runs[0], runs[1]);
}

// Command2 dismisses the text dialog after ColorCombo1 is set to 0, and neither the brush nor the
// current thread changes.
TEST_F(MotifCommandsTest, CancelledTextLeavesTheBrushAndTheThread) {
  Mainform& w = loadWindow();
  w.editor().area.replace(drawnBlock());
  w.editor().tools.CurrentColour = 2;
  prompter_->act({WindowAction::Pick, "ColorCombo1", "0"});
  prompter_->act({WindowAction::Press, "Command2", {}});
  w.dispatchTool("btnText");
  EXPECT_EQ(w.editor().area.content(), drawnBlock());
  EXPECT_EQ(w.editor().tools.CurrentColour, 2);
}

}  // namespace
}  // namespace wz::test
