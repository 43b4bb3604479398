// Every way of starting a design afresh (New, the picture import, an
// old-format pattern, a saved palette) leaves nothing of the chart before
// it: no comments, the default footers, a fresh current thread; and Undo
// brings the whole old design back, its cloth count and texts included.
#include <QCryptographicHash>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <functional>

#include "chart_commands.h"
#include "chart_file.h"
#include "design_area.h"
#include "design_engine.h"
#include "engine_text.h"
#include "grid.h"
#include "settings_names.h"
#include "shell_fixture.h"
#include "wzw_bytes.h"

namespace wz::test {
namespace {

class NewDesignTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    writeFile("THREADS/DMC.Threads", SmallDmcCatalogue);
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.save(appDir_ + "photo.png");
    for (const auto& [name, value] : {std::pair{"StitchesX", "20"},
                                      {"StitchesY", "10"},
                                      {"HolesPerInch", "18"},
                                      {"ImportMargin", "0"},
                                      {"Threads", "5"},
                                      {"Thread Index", "1"}})
      eng::setSetting(name, value);
    writeFile("Old.WZW", wzwBytes(wzwPattern(3, 2, {{310, 65}, {1, 66}})));
    writeFile(
        "two.PALETTE",
        "\"A\",\"a\",1,1,2,33,\"\"\r\n\"B\",\"b\",2,2,2,34,\"\"\r\n\"STOP\",\"\",0,0,0,0,\"\"\r\n");
  }
  // A clean chart of 60 x 40 on 11-count cloth, with comments and footers of
  // its own, thread 3 current.
  Mainform& chartWindow() {
    Mainform& w = loadWindow();
    editor::Document& doc = w.editor().doc;
    eng::setBounds(60, 40);
    eng::setFull(30, 30, 2);
    doc.ChartComments = "Roses for Ann";
    doc.FooterCredit = "Drawn by Ann";
    doc.FooterMaker = "for Bob";
    doc.FooterPage = "Leaf %d";
    doc.HolesPerInch = 11;
    w.editor().tools.CurrentColour = 3;
    w.editor().StoreUndo();
    doc.ChartDirty = 0;
    return w;
  }
  void expectChart(Mainform& w) {
    const editor::Document& doc = w.editor().doc;
    EXPECT_EQ(eng::boundsX(), 60);
    EXPECT_EQ(eng::cell(30, 30), (eng::Cell{2, 0, 0}));
    EXPECT_EQ(doc.ChartComments, "Roses for Ann");
    EXPECT_EQ(doc.FooterCredit, "Drawn by Ann");
    EXPECT_EQ(doc.FooterMaker, "for Bob");
    EXPECT_EQ(doc.FooterPage, "Leaf %d");
    EXPECT_EQ(doc.HolesPerInch, 11.0f);
    EXPECT_TRUE(tool("popCloth", "mnu11")->checked());
  }
};

struct Start {
  const char* name;
  std::function<void(NewDesignTest&, ScriptedPrompter&, Mainform&, const QString&)> run;
  int currentThread;  // afterwards
};

const Start Starts[] = {
    {"New", [](auto&, auto&, Mainform& w, auto&) { w.dispatchTool("mnuNew"); }, 1},
    {"picture import",
     [](auto&, ScriptedPrompter& p, Mainform& w, const QString& dir) {
       p.chooseNext(dir + "photo.png");
       p.act({WindowAction::Press, "btnFinish", {}});
       w.dispatchTool("mnuLoadImage");
     },
     1},
    {"old-format pattern",
     [](auto&, ScriptedPrompter& p, Mainform& w, const QString& dir) {
       p.chooseNext(dir + "Old.WZW");
       w.dispatchTool("open");
     },
     1},
    {"saved palette",
     [](auto&, ScriptedPrompter& p, Mainform& w, const QString& dir) {
       p.chooseNext(dir + "two.PALETTE");
       w.dispatchTool("mnuLoadPal");
     },
     2},  // the last thread read
};

TEST_F(NewDesignTest, NothingOfTheOldChartsTextsReachesTheNextChart) {
  for (const Start& s : Starts) {
    SCOPED_TRACE(s.name);
    Mainform& w = chartWindow();
    s.run(*this, *prompter_, w, appDir_);
    const editor::Document& doc = w.editor().doc;
    ASSERT_EQ(eng::cell(30, 30), eng::Cell{}) << "the design was replaced";
    EXPECT_EQ(doc.ChartComments, "");
    EXPECT_EQ(doc.FooterCredit, "Created using Weftanza Studio");
    EXPECT_EQ(doc.FooterMaker, "by Pellinor Software");
    EXPECT_EQ(doc.FooterPage, "Page %d");
    EXPECT_EQ(w.editor().tools.CurrentColour, s.currentThread);
    ASSERT_TRUE(SaveChart(w.commands(), appDir_ + "Next.CHART"));
    const ChartReading saved = readChartFile(appDir_ + "Next.CHART");
    ASSERT_TRUE(saved.contents);
    EXPECT_EQ(saved.contents->header.comments.trimmed(), "");
    EXPECT_EQ(saved.contents->header.footerMaker, "by Pellinor Software");
  }
}

// The picture import and New leave the old design in the snapshot; the
// pattern and the palette take their own.
TEST_F(NewDesignTest, UndoAfterNewOrAPictureImportBringsTheWholeChartBack) {
  for (const Start& s : {Starts[0], Starts[1]}) {
    SCOPED_TRACE(s.name);
    Mainform& w = chartWindow();
    s.run(*this, *prompter_, w, appDir_);
    ASSERT_NE(w.editor().doc.HolesPerInch, 11.0f);
    w.dispatchTool("btnUndo");
    expectChart(w);
  }
}

// New and Undo each show their design once, laid out for its size; Undo
// shows the old design from the corner it was seen from.
TEST_F(NewDesignTest, NewAndUndoShowTheirDesignOnceFromItsCorner) {
  for (const int levels : {1, 3}) {
    SCOPED_TRACE(levels);
    Mainform& w = showWindow(300, 200);
    eng::setSetting(settings::DefStitchesX, QStringLiteral("20"));
    eng::setSetting(settings::DefStitchesY, QStringLiteral("10"));
    w.editor().setUndoLevels(levels);
    w.scrollTo(120, 45);
    w.editor().addBackStitch(130, 50, 131, 51, 1);  // New empties the collections too
    w.editor().doc.ChartDirty = 0;
    const QScrollBar& across = *w.designArea()->hScroll;
    const QScrollBar& down = *w.designArea()->vScroll;
    const int wide = across.maximum(), high = down.maximum();
    int redraws = w.pipeline().redraws();
    w.dispatchTool("mnuNew");
    EXPECT_EQ(w.pipeline().redraws(), redraws + 1);
    ASSERT_EQ(eng::boundsX(), 20);
    EXPECT_LT(across.maximum(), wide) << "laid out for the new size";
    EXPECT_LE(w.editor().view.ViewCols, 20);
    EXPECT_EQ(w.editor().view.ScrollCol, 0);
    redraws = w.pipeline().redraws();
    w.dispatchTool("btnUndo");
    EXPECT_EQ(w.pipeline().redraws(), redraws + 1);
    ASSERT_EQ(eng::boundsX(), 300);
    EXPECT_EQ(across.maximum(), wide);
    EXPECT_EQ(down.maximum(), high);
    EXPECT_EQ(w.editor().view.ScrollCol, 120);
    EXPECT_EQ(w.editor().view.ScrollRow, 45);
    EXPECT_EQ(across.value(), 120);
    EXPECT_EQ(down.value(), 45);
    EXPECT_EQ(design::grid().origin(), QPoint(120, 45));
    window_.reset();
  }
  // New stored the size as the next one's default.
  for (const settings::Setting& side : {settings::DefStitchesX, settings::DefStitchesY})
    eng::setSetting(side, QString::number(side.fallback));
}

TEST_F(NewDesignTest, AClothCountIsOneStepOfUndo) {
  Mainform& w = chartWindow();
  w.dispatchTool("mnu18");
  EXPECT_EQ(w.editor().doc.ChartDirty, 1) << "the count is saved with the chart";
  w.dispatchTool("btnUndo");
  expectChart(w);  // the stitch before it stays, the count goes back

  prompter_->type("22.5");
  w.dispatchTool("mnuAny");
  w.editor().StoreUndo();
  eng::setFull(5, 5, 1);
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::cell(5, 5), eng::Cell{});
  EXPECT_EQ(w.editor().doc.HolesPerInch, 22.5f) << "a later change's Undo keeps the count";
}

// Texts typed in frmInfo and the print studio are kept in the snapshot too,
// so each takes one of its own: Undo of the change before them keeps them.
TEST_F(NewDesignTest, TypedCommentsAndFootersAreStepsOfUndo) {
  Mainform& w = chartWindow();
  w.editor().StoreUndo();
  eng::setFull(5, 5, 1);
  prompter_->act({WindowAction::Set, "txtComments", "Lilies"});
  w.dispatchTool("mnuInformation");
  prompter_->act({WindowAction::Set, "txtFooter(1)", "for Carl"});
  prompter_->act({WindowAction::Press, "btnClose", {}});
  ASSERT_TRUE(w.dispatchTool("btnPrint"));
  ASSERT_EQ(w.editor().doc.FooterMaker, "for Carl");
  w.dispatchTool("btnUndo");
  EXPECT_EQ(w.editor().doc.FooterMaker, "for Bob");
  EXPECT_EQ(w.editor().doc.ChartComments, "Lilies");
  EXPECT_EQ(eng::cell(5, 5).Color1, 1);
}

// The conversion writes what it always wrote: the fingerprint of this
// chart was taken from the program before the reset was shared.
TEST_F(NewDesignTest, TheCommandLineConversionWritesTheSameChart) {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) picture.setPixel(x, y, qRgb(0, 0, 0));
  picture.save(appDir_ + "bw.png");
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", appDir_ + "config");
  env.insert("QT_QPA_PLATFORM", "none-such");
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(appDir_);
  p.start(WZSTUDIO_PATH,
          {"--convert", "bw.png", "--width", "40", "--height", "20", "--threads", "5", "--margin",
           "2", "--hpi", "18", "--no-dither", "--output", "bw.chart"});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QFile chart(appDir_ + "bw.chart");
  ASSERT_TRUE(chart.open(QIODevice::ReadOnly));
  EXPECT_EQ(QCryptographicHash::hash(chart.readAll(), QCryptographicHash::Sha256).toHex(),
            "a3665c35efdbe48ab9735f81b93b33bab17fdc3b5ef655d6ddc0b9f9bf916b3a");
}

}  // namespace
}  // namespace wz::test
