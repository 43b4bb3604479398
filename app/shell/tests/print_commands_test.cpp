// The print studio as the main window opens it, and the PDF export from the
// command line.
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "chart_file.h"
#include "chart_save.h"
#include "design_engine.h"
#include "editor.h"
#include "poppler.h"
#include "print_design.h"
#include "print_studio.h"
#include "shell_fixture.h"
#include "tool_table.h"

namespace wz::test {
namespace {

class PrintCommandsTest : public ShellTest {
 protected:
  // The variable is cleared before and after each test, so a PDF target set by one test never
  // reaches another.
  void SetUp() override {
    ShellTest::SetUp();
    qunsetenv("WZSTUDIO_PRINT_TO");
  }
  void TearDown() override {
    qunsetenv("WZSTUDIO_PRINT_TO");
    ShellTest::TearDown();
  }
  // A 20 x 20 design with a 6 x 4 block of thread 1 at (2, 3).
  Mainform& designWindow() {
    Mainform& w = showWindow(20, 20);
    // The block spans x 2 to 7 and y 3 to 6, giving 24 full stitches of thread 1.
    for (int x = 2; x < 8; ++x)
      for (int y = 3; y < 7; ++y) eng::setFull(x, y, 1);
    w.editor().doc.ChartDirty = 0;
    return w;
  }
  void answerStudio(const QString& button, const QString& maker = {}) {
    // A null maker skips the footer field, while an empty but non-null string would set it to
    // empty.
    if (!maker.isNull()) prompter_->act({WindowAction::Set, "txtFooter(1)", maker});
    prompter_->act({WindowAction::Press, button, {}});
  }
};

TEST_F(PrintCommandsTest, PrintStudioPrintsTheUsedAreaToThePdfAsked) {
  Mainform& w = designWindow();
  const QString pdf = dir_.filePath("design.pdf");
  // With WZSTUDIO_PRINT_TO set, the print goes to this PDF path.
  qputenv("WZSTUDIO_PRINT_TO", pdf.toUtf8());
  answerStudio("btnPrintNow");
  EXPECT_TRUE(w.dispatchTool("btnPrint"));
  EXPECT_EQ(prompter_->dialogs().last(), "frmPrintStation");
  // The print area becomes the block's inclusive bounds, 2 to 7 across and 3 to 6 down.
  EXPECT_EQ(w.editor().areaRect, (editor::AreaRect{2, 3, 7, 6}));
  ASSERT_TRUE(QFileInfo(pdf).size() > 0);
  EXPECT_TRUE(shownTexts().isEmpty());
  EXPECT_EQ(w.editor().doc.ChartDirty, 0) << "the footers were left as they were";
  // The checks on the file and the window have already run when the skip happens.
  if (!haveTools({"pdfinfo", "pdftotext"})) GTEST_SKIP() << "poppler tools missing";
  EXPECT_EQ(pdfInfo(pdf, "Pages"), "2");  // the chart and its key
  EXPECT_EQ(pdfInfo(pdf, "Title"), "Weftanza...Noname.Chart");
  EXPECT_TRUE(runTool("pdftotext", {pdf, "-"}).contains("Chart size : 6 x 4 stitches"));
}

TEST_F(PrintCommandsTest, AFooterTypedInTheStudioChangesTheDesign) {
  Mainform& w = designWindow();
  answerStudio("btnClose", "by Someone Else");
  EXPECT_TRUE(w.dispatchTool("btnPrint"));
  EXPECT_EQ(w.editor().doc.FooterMaker, "by Someone Else");
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
}

TEST_F(PrintCommandsTest, AnEmptyDesignHasNothingToPrint) {
  Mainform& w = showWindow(20, 20);
  answerStudio("btnPreview");
  EXPECT_TRUE(w.dispatchTool("btnPrint"));
  // An empty design shows only the nothing-to-print message.
  EXPECT_EQ(shownTexts(), QStringList{print::nothingToPrint()});
}

TEST_F(PrintCommandsTest, PrintAreaTakesTheSelectionInOrderAndInsideTheDesign) {
  Mainform& w = designWindow();
  struct Case {
    int x1, y1, x2, y2;
    editor::AreaRect area;
  };
  // The same two corners given in the other order give a different area: {1, 2, 6, 8} instead of
  // {2, 3, 5, 7}. A selection reaching past the 20 x 20 design is clipped to 19.
  const Case cases[] = {
      {2, 3, 6, 8, {2, 3, 5, 7}}, {6, 8, 2, 3, {1, 2, 6, 8}}, {15, 15, 40, 30, {15, 15, 19, 19}}};
  for (const Case& c : cases) {
    w.editor().selection = {c.x1, c.y1, c.x2, c.y2, true};
    answerStudio("btnClose");
    EXPECT_TRUE(w.dispatchTool("mnuPrintArea"));
    EXPECT_EQ(w.editor().areaRect, c.area) << c.x1 << "," << c.y1;
    EXPECT_FALSE(w.editor().selection.bNothingHappened);
    // After each print area, the tool returns to full stitches.
    EXPECT_EQ(w.editor().tools.CurrentTool, editor::FullTool);
  }
}

TEST_F(PrintCommandsTest, TheKeyCountsMarksOnTheAreasRightAndBottomLines) {
  Mainform& w = designWindow();
  editor::Document& doc = w.editor().doc;
  doc.DesignFrenchKnots.Add({}, 8.0f, 7.0f, 1, 0);   // the corner after the block
  doc.DesignFrenchKnots.Add({}, 8.0f, 5.0f, 1, -1);  // a bead on the right line
  doc.DesignFrenchKnots.Add({}, 9.0f, 5.0f, 1, 0);   // outside
  w.editor().addBackStitch(2, 7, 8, 7, 1);           // along the bottom line
  const print::DesignChartSource source(doc.DesignBackStitches, doc.DesignFrenchKnots);
  const print::StudioDesign d =
      studioDesign(doc, source, print::PrintArea{2, 3, 7, 6}, 0, QStringLiteral("Arial"));
  // The block's 6 x 4 cells give 24 full stitches. The knot at (8, 7) and the bead at x 8 count,
  // while the knot at x 9 does not.
  const print::KeyEntry& e = d.entries.at(0);
  EXPECT_EQ(e.full, 24);
  EXPECT_EQ(e.knots, 1);
  EXPECT_EQ(e.beads, 1);
  // The bottom line from x 2 to 8 is 6 stitches long, giving 6 / 14.0 * 1.4 = 0.6.
  EXPECT_NEAR(e.backstitchInches, 6 / 14.0 * 1.4, 1e-4);
}

// The program run as a user runs it, on a chart saved to disk.
class PrintPdfTest : public PrintCommandsTest {
 protected:
  // A chart of one row of `width` stitches (none when not `withStitches`).
  QString saveChart(bool withStitches, int width = 30) {
    Mainform& w = showWindow(width, 20);
    // The stitches fill row 5 across the whole width.
    if (withStitches)
      for (int x = 0; x < width; ++x) eng::setFull(x, 5, 1);
    ChartHeader h;
    h.footerCredit = "Made here";
    h.footerPage = "Page %d";
    h.width = int16_t(width);
    h.height = 20;
    const editor::Document& doc = w.editor().doc;
    // The file name ends up as the PDF's title, for example "Rose30.CHART" for the default width.
    const QString path =
        dir_.filePath(withStitches ? QStringLiteral("Rose%1.CHART").arg(width) : "Empty.CHART");
    EXPECT_TRUE(
        saveChartFile(path, encodeChartHead(h, doc.DesignBackStitches, doc.DesignFrenchKnots))
            .saved);
    return path;
  }
  struct Run {
    int exitCode;
    QString out, err;
  };
  Run run(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing the platform and display variables runs the program as it would run with no
    // display.
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    // Wherever a settings store would go: nothing may appear there.
    env.insert("XDG_CONFIG_HOME", dir_.filePath("home"));
    env.insert("XDG_DATA_HOME", dir_.filePath("home"));
    p.setProcessEnvironment(env);
    p.start(WZSTUDIO_PATH, args);
    // The run waits up to 120 seconds. A crash or timeout is reported as exit code -1 rather than
    // a real code.
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
  }
};

TEST_F(PrintPdfTest, WritesTheChartAsAPdfWithoutADisplay) {
  const QString chart = saveChart(true);
  const QString pdf = dir_.filePath("rose.pdf");
  // Style 0 and 14 cells are passed the way a user would pass them.
  const Run r = run({"--print-pdf", pdf, "--style", "0", "--cells", "14", chart});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("2 pages written")) << r.out.toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("home"))) << "no settings read or written";
  if (!haveTools({"pdfinfo", "pdftotext"})) GTEST_SKIP() << "poppler tools missing";
  EXPECT_EQ(pdfInfo(pdf, "Pages"), "2");
  EXPECT_EQ(pdfInfo(pdf, "Title"), "Weftanza...Rose30.CHART");
  EXPECT_TRUE(pdfInfo(pdf, "Page size").contains("(A4)"))
      << pdfInfo(pdf, "Page size").toStdString();
  const QString text = runTool("pdftotext", {pdf, "-"});
  EXPECT_TRUE(text.contains("Made here"));
  EXPECT_TRUE(text.contains("Page 2"));
  // The pdffonts check only runs where that tool exists.
  EXPECT_TRUE(text.contains("Chart size : 30 x 3 stitches")) << "one row widened to three";
  if (haveTools({"pdffonts"})) {
    EXPECT_TRUE(runTool("pdffonts", {pdf}).contains("Pellinor")) << "the symbol font, embedded";
  }
}

TEST_F(PrintPdfTest, PaperAndMarginsLayOutThePagesAskedFor) {
  // 49 stitches at 8 to the inch: A4 within inch margins holds 48 across,
  // Letter 50, A4 within 10 mm margins 58.
  const QString chart = saveChart(true, 49);
  struct Case {
    QStringList options;
    QString pages, size;
  };
  // These cases follow the layout worked out above. The default A4 with inch margins needs 3
  // pages. A margin of 25.4 mm is one inch, and "letter" is accepted in lower case.
  const Case cases[] = {{{}, "3", "(A4)"},
                        {{"--paper", "Letter"}, "2", "(letter)"},
                        {{"--paper", "letter", "--margins", "25.4"}, "2", "(letter)"},
                        {{"--margins", "10"}, "2", "(A4)"},
                        {{"--paper", "A3"}, "2", "(A3)"}};
  for (const Case& c : cases) {
    const QString pdf = dir_.filePath("paper.pdf");
    // The old file is removed first, so the page size is read from this run's output.
    QFile::remove(pdf);
    const Run r = run(QStringList{"--print-pdf", pdf} + c.options + QStringList{chart});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(c.pages + " pages written")) << c.options.join(' ').toStdString();
    if (!haveTools({"pdfinfo"})) continue;
    EXPECT_TRUE(pdfInfo(pdf, "Page size").contains(c.size))
        << pdfInfo(pdf, "Page size").toStdString();
  }
}

TEST_F(PrintPdfTest, FailuresSayWhyAndExitNonZero) {
  const QString empty = saveChart(false);
  const QString pdf = dir_.filePath("out.pdf");
  const QString notAChart = dir_.filePath("notes.CHART");
  QFile notes(notAChart);
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("not a chart at all");
  notes.close();
  struct Case {
    QStringList args;
    QString says;
  };
  // Every case fails with its own message. The last case's chart is valid but its folder does not
  // exist.
  const Case cases[] = {
      {{"--print-pdf", pdf, empty}, "nothing to print"},
      {{"--print-pdf", pdf, dir_.filePath("missing.CHART")}, "missing.CHART does not exist"},
      {{"--print-pdf", pdf, notAChart}, "not a chart"},
      {{"--print-pdf", pdf, "--style", "7", empty}, "--style takes 0 to 4"},
      {{"--print-pdf", pdf, "--paper", "B5", empty}, "--paper takes A4, Letter, Legal or A3"},
      {{"--print-pdf", pdf, "--margins", "-1", empty}, "--margins takes 0 to 100"},
      {{"--print-pdf", pdf}, "usage:"},
      {{"--print-pdf", dir_.filePath("no/such/folder/out.pdf"), saveChart(true)},
       "could not be written"},
  };
  for (const Case& c : cases) {
    const Run r = run(c.args);
    EXPECT_NE(r.exitCode, 0) << c.args.join(' ').toStdString();
    // A missing chart must exit with exactly 1. The other cases only need a non-zero code.
    if (c.says.contains("does not exist")) {
      EXPECT_EQ(r.exitCode, 1);
    }
    EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
  }
  // No case creates the shared output path, and even the argument errors stop before writing it.
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

}  // namespace
}  // namespace wz::test
