// Open Cross-Stitch files through the window: opened from File > Open and
// the command line as a new, changed and unnamed design, refused with the
// reason, and the design exported from the Edit menu.
#include "oxs_commands.h"

#include <QFile>

#include "design_engine.h"
#include "engine_text.h"
#include "oxs_file.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

const char* const Rose = R"(<?xml version="1.0"?>
<chart>
 <properties chartwidth="30" chartheight="20" charttitle="Rose" stitchesperinch="16"/>
 <palette>
  <palette_item index="0" number="cloth" color="FFFFFF"/>
  <palette_item index="1" number="DMC 310" name="Black" color="000000"/>
  <palette_item index="2" number="DMC 321" name="Red" color="C72B3B"/>
 </palette>
 <fullstitches><stitch x="3" y="4" palindex="2"/></fullstitches>
 <partstitches><partstitch x="5" y="5" palindex1="1" palindex2="0" direction="3"/></partstitches>
 <backstitches><backstitch x1="1" y1="1" x2="4" y2="1.5" palindex="1" objecttype="backstitch"/>
 </backstitches>
 <ornaments_inc_knots_and_beads><object x1="2.5" y1="2.5" palindex="2" objecttype="knot"/>
 </ornaments_inc_knots_and_beads>
</chart>
)";

// Every test gets a DMC thread catalogue file. The base SetUp runs first, and the catalogue is in
// place before any test loads a window.
class OxsCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    writeFile("THREADS/DMC.Threads", SmallDmcCatalogue);
  }
  // A window whose design has comments of its own and a stitch at (0, 0).
  Mainform& windowWithADesign() {
    Mainform& w = loadWindow();
    // A 50 x 50 design with thread 1 at (0, 0) gives the opened file something to replace. The
    // refusal test checks this cell and the comments below to show the old design survived.
    eng::setBounds(50, 50);
    eng::setFull(0, 0, 1);
    w.editor().doc.ChartComments = "The old chart's comments";
    // The flag is cleared so that any changed flag seen afterwards comes from the command under
    // test.
    w.editor().doc.ChartDirty = 0;
    return w;
  }
  void open(Mainform& w, const QString& name) {
    // The path is queued as the next file choice, so dispatching "open" reads that file without
    // showing a chooser.
    prompter_->chooseNext(appDir_ + name);
    w.dispatchTool("open");
  }
};

// Rose holds a 30 x 20 chart with one full stitch of palette index 2 at (3, 4), one part stitch at
// (5, 5), one backstitch ending on a half cell and one knot.
TEST_F(OxsCommandsTest, OpenTakesAnOxsFileAsANewChangedUnnamedDesign) {
  Mainform& w = windowWithADesign();
  writeFile("rose.oxs", Rose);
  open(w, "rose.oxs");
  const editor::Document& doc = w.editor().doc;
  EXPECT_EQ(eng::boundsX(), 30);
  // A default cell where windowWithADesign put thread 1 shows that the old design was cleared, not
  // merged with the file.
  EXPECT_EQ(eng::cell(0, 0), eng::Cell{}) << "nothing of the old design stays";
  // Palette index 2 in the file, "DMC 321", comes back in the catalogue's padded form.
  EXPECT_EQ(eng::palNumber(eng::cell(3, 4).Color1), "DMC    321");
  EXPECT_EQ(eng::cell(5, 5), (eng::Cell{1, 0, 2}));
  EXPECT_EQ(doc.DesignBackStitches.count(), 1);
  EXPECT_EQ(doc.DesignFrenchKnots.count(), 1);
  EXPECT_EQ(doc.HolesPerInch, 16.0f);
  // The chart title becomes the comments as "Title: Rose" and replaces the old comments.
  EXPECT_EQ(doc.ChartComments, "Title: Rose");
  EXPECT_EQ(doc.ChartDirty, 1);
  EXPECT_TRUE(doc.CurrentFileName->startsWith(editor::NewChartName)) << "Save asks for a name";
  EXPECT_TRUE(w.windowTitle().endsWith(" - rose.chart")) << w.windowTitle().toStdString();
  ASSERT_FALSE(prompter_->shown().empty());
  // The part stitch with direction 3 is counted in the report as a "/" half stitch.
  EXPECT_TRUE(prompter_->shown().back().text.contains("1 \"/\" half stitches read"))
      << "what was converted is told";
  EXPECT_EQ(QFile(appDir_ + "rose.oxs").size(), qint64(strlen(Rose))) << "the file is untouched";
}

// The palette has a single entry with no attributes, so a stitch with palindex 7 points past it.
TEST_F(OxsCommandsTest, AFileThatCannotBeReadIsRefusedWithItsReasonAndTheDesignStays) {
  Mainform& w = windowWithADesign();
  writeFile("bad.oxs",
            "<chart><palette><palette_item/></palette><fullstitches>"
            "<stitch x=\"1\" y=\"1\" palindex=\"7\"/></fullstitches></chart>");
  open(w, "bad.oxs");
  // The cell still holds {1, 0, 0} from windowWithADesign, so the refusal came before anything of
  // the old design was touched.
  EXPECT_EQ(eng::cell(0, 0), (eng::Cell{1, 0, 0}));
  EXPECT_EQ(w.editor().doc.ChartComments, "The old chart's comments");
  ASSERT_FALSE(prompter_->shown().empty());
  EXPECT_TRUE(prompter_->shown().back().text.contains("palette index 7"));
  EXPECT_EQ(prompter_->shown().back().icon, MsgIcon::Critical);
}

TEST_F(OxsCommandsTest, TheDesignIsExportedAndReadsBack) {
  Mainform& w = windowWithADesign();
  // A second stitched cell at (7, 8) joins the one at (0, 0), which is why the export holds two
  // cells.
  eng::setColor1(7, 8, 2);
  eng::setDirection(7, 8, 1);
  // The backstitch ends at x 2.5, which checks that fractional ends survive the round trip.
  w.editor().doc.DesignBackStitches.Add("", 0, 0, 2.5f, 3, 1);
  prompter_->chooseNext(appDir_ + "out.oxs");
  w.dispatchTool("mnuExportOxs");
  // The exported file is read back with the same reader; when chart is empty, problem carries the
  // reason.
  const OxsReading r = readOxsFile(appDir_ + "out.oxs");
  ASSERT_TRUE(r.chart) << r.problem.toStdString();
  EXPECT_EQ(r.chart->width, 50);
  // The title comes from the file name "out.oxs".
  EXPECT_EQ(r.chart->title, "out");
  EXPECT_EQ(r.chart->cells.size(), 2u);
  ASSERT_EQ(r.chart->lines.size(), 1u);
  EXPECT_EQ(r.chart->lines[0].x2, 2.5);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0) << "exporting is not saving, and changes nothing";
}

TEST_F(OxsCommandsTest, AnOxsFileNamedOnTheCommandLineIsOpened) {
  writeFile("rose.oxs", Rose);
  AppState state;
  // StartChart stands for the file named on the command line; loading the window opens it without
  // any dispatched command.
  state.StartChart = appDir_ + "rose.oxs";
  Mainform& w = loadWindow(state);
  EXPECT_EQ(eng::boundsX(), 30);
  EXPECT_EQ(eng::palNumber(eng::cell(3, 4).Color1), "DMC    321");
  EXPECT_EQ(w.editor().doc.ChartDirty, 1) << "an imported design is not yet saved anywhere";
}

}  // namespace
}  // namespace wz::test
