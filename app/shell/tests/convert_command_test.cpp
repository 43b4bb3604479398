// The command-line conversion end to end: the built program turns a small
// picture into a chart that loads, without touching the stored settings,
// and fails with a message and a status of its own.
#include "convert_command.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <tuple>

#include "batch_design.h"
#include "chart_bytes.h"
#include "chart_commands.h"
#include "design_engine.h"
#include "engine_text.h"
#include "oxs_design.h"
#include "shell_fixture.h"
#include "wzw_bytes.h"
#include "wzw_import.h"

namespace wz::test {
namespace {

// Each test gets a 40 by 20 picture in appDir_, and run() starts the built program with that
// folder as its working directory.
class ConvertCommandTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // 40 x 20: black on the left, white on the right.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) picture.setPixel(x, y, qRgb(0, 0, 0));
    // Saved in the working directory, so the arguments can name it simply photo.png.
    picture.save(appDir_ + "photo.png");
  }
  // Runs the built program with its own empty settings folder.
  int run(const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings and data folders point into appDir_; the config folder must not exist after a
    // conversion.
    env.insert("XDG_CONFIG_HOME", appDir_ + "config");
    env.insert("XDG_DATA_HOME", appDir_ + "data");
    env.remove("DISPLAY");
    env.insert("QT_QPA_PLATFORM", "none-such");  // proves no display is opened
    // Pages are drawn with Qt's offscreen platform, which the program picks.
    if (arguments.contains("--print-pdf")) env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(appDir_);
    p.start(WZSTUDIO_PATH, arguments);
    // Waits at most 60 seconds for the program.
    p.waitForFinished(60000);
    // errors_ holds only the last run's standard error.
    errors_ = QString::fromLocal8Bit(p.readAllStandardError());
    // A crash or timeout returns -1, apart from every normal exit code.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }
  QString errors_;
};

TEST_F(ConvertCommandTest, APictureBecomesAChartThatLoads) {
  // With --no-dither only the two picture colours remain, although five threads were allowed.
  ASSERT_EQ(run({"--convert", "photo.png", "--width", "40", "--height", "20", "--threads", "5",
                 "--margin", "2", "--hpi", "18", "--no-dither", "--output", "out.chart"}),
            0)
      << errors_.toStdString();
  EXPECT_FALSE(QFile::exists(appDir_ + "config")) << "stored settings are left alone";
  Mainform& w = loadWindow();
  ASSERT_TRUE(LoadChart(w.commands(), appDir_ + "out.chart"));
  // 40 by 20 stitches plus a margin of 2 on each side gives 44 by 24.
  EXPECT_EQ(eng::boundsX(), 44);
  EXPECT_EQ(eng::boundsY(), 24);
  EXPECT_EQ(w.editor().doc.HolesPerInch, 18.0f);
  ASSERT_EQ(eng::maxPal(), 2);
  // Cell (2,2) is the first past the margin and black; (41,21) is the last inside it and comes
  // from the white half.
  EXPECT_EQ(eng::palNumber(eng::cell(2, 2).Color1), "DMC    310");
  EXPECT_EQ(eng::palColor(eng::cell(2, 2).Color1), 0);
  EXPECT_NE(eng::cell(41, 21).Color1, eng::cell(2, 2).Color1);
  // Cell (0,0) is in the margin and must equal a default Cell.
  EXPECT_EQ(eng::cell(0, 0), eng::Cell{}) << "the margin stays empty";
}

TEST_F(ConvertCommandTest, FailuresSayWhyAndGiveTheirStatus) {
  struct Case {
    QStringList arguments;
    int status;
    const char* says;
  };
  // Status 1 marks reading or writing failures, status 2 bad arguments; a width of 4 falls below
  // the range of 10 to 999, and Appleton is a known maker whose catalogue holds no threads here.
  const Case cases[] = {
      {{"--convert", "missing.png", "--width", "40", "--output", "o.chart"}, 1, "cannot read"},
      {{"--convert", "photo.png", "--width", "40", "--output", "no/such/dir/o.chart"},
       1,
       "cannot write"},
      {{"--convert", "photo.png", "--output", "o.chart"}, 2, "--width is needed"},
      {{"--convert", "photo.png", "--width", "4", "--output", "o.chart"}, 2, "from 10 to 999"},
      {{"--convert", "photo.png", "--width", "40", "--maker", "Nobody", "--output", "o.chart"},
       2,
       "unknown maker"},
      {{"--convert", "photo.png", "--width", "40", "--maker", "Appleton", "--output", "o.chart"},
       1,
       "holds no threads"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.arguments), c.status) << c.says;
    EXPECT_TRUE(errors_.contains(c.says)) << errors_.toStdString();
  }
  // No case leaves the output chart behind, not even the ones that fail after parsing.
  EXPECT_FALSE(QFile::exists(appDir_ + "o.chart"));
}

// The design in a file as the batch commands read it.
DesignParts designIn(const QString& path) {
  // Loads through the batch path from the built program's folder, so both files are read the same
  // way.
  editor::Document doc;
  const BatchLoad load = loadDesignFile(builtAppDir(), path, doc);
  EXPECT_TRUE(load.loaded) << load.error.toStdString();
  return designFromEngine(doc.DesignBackStitches, doc.DesignFrenchKnots, doc.HolesPerInch, {});
}

TEST_F(ConvertCommandTest, AChartGoesToOpenCrossStitchAndBack) {
  // The same conversion as above but dithered, so more than two threads can take part in the round
  // trip.
  ASSERT_EQ(run({"--convert", "photo.png", "--width", "40", "--height", "20", "--threads", "5",
                 "--margin", "2", "--hpi", "18", "--output", "out.chart"}),
            0);
  // Chart to Open Cross-Stitch, then back to a chart; each step is a separate program run.
  ASSERT_EQ(run({"--save-as", "out.oxs", "out.chart"}), 0) << errors_.toStdString();
  ASSERT_EQ(run({"--save-as", "back.chart", "out.oxs"}), 0) << errors_.toStdString();
  EXPECT_TRUE(errors_.isEmpty()) << "nothing to report: " << errors_.toStdString();
  const DesignParts a = designIn(appDir_ + "out.chart"), b = designIn(appDir_ + "back.chart");
  // std::tie compares several fields at once, with one failure message for all of them.
  EXPECT_EQ(std::tie(a.width, a.height, a.holesPerInch, a.cloth),
            std::tie(b.width, b.height, b.holesPerInch, b.cloth));
  EXPECT_EQ(a.cells, b.cells);
  ASSERT_EQ(a.palette.threads.size(), b.palette.threads.size());
  // Threads are compared by index, so the round trip must keep the palette order as well.
  for (size_t i = 0; i < a.palette.threads.size(); ++i) {
    const PaletteThread &p = a.palette.threads[i], &q = b.palette.threads[i];
    EXPECT_EQ(std::tie(p.number, p.name, p.colour, p.symbolColour, p.strands, p.symbol),
              std::tie(q.number, q.name, q.colour, q.symbolColour, q.strands, q.symbol));
  }
}

TEST_F(ConvertCommandTest, SaveAsSaysWhyAndGivesItsStatus) {
  // junk.chart is plain text, and old.oxs is a minimal XML file that --save-as accepts as input.
  writeFile("junk.chart", "not a chart");
  writeFile("old.oxs", "<chart/>");
  struct Case {
    QStringList arguments;
    int status;
    const char* says;
  } const cases[] = {
      {{"--save-as", "o.oxs", "missing.chart"}, 1, "does not exist"},
      {{"--save-as", "o.oxs", "junk.chart"},
       1,
       "not a chart, an old-format pattern or an Open Cross-Stitch file"},
      {{"--save-as", "o.pdf", "old.oxs"}, 2, "must end in .chart or .oxs"},
      {{"--save-as", "o.oxs"}, 2, "needs OUT and IN"},
      {{"--save-as", "o.oxs", "old.oxs", "--quick"}, 2, "unexpected argument"},
      {{"--save-as", "old.oxs", "old.oxs"}, 1, "give --force"},
      {{"--save-as", "no/such/dir/o.chart", "old.oxs"}, 1, "could not be written"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.arguments), c.status) << c.says;
    EXPECT_TRUE(errors_.contains(c.says)) << errors_.toStdString();
  }
  // No case creates o.oxs, including the ones that fail after parsing.
  EXPECT_FALSE(QFile::exists(appDir_ + "o.oxs"));
  // --force lets the output overwrite its own input, and may come before IN.
  EXPECT_EQ(run({"--save-as", "old.oxs", "--force", "old.oxs"}), 0) << errors_.toStdString();
}

// Old-format patterns through --save-as and --print-pdf, beside the same
// pattern opened in the window.
class OldPatternBatchTest : public ConvertCommandTest {
  static constexpr int PaletteBlockBytes = 34102;

 protected:
  void SetUp() override {
    ConvertCommandTest::SetUp();
    QDir().mkpath(appDir_ + "THREADS");
    copyData({"THREADS/DMC.Threads", "THREADS/Anchor.Threads"});
  }
  // The engine's palette as a program just started has it: texts leave
  // what earlier ones held beyond their end, and a chart keeps every byte.
  void emptyEnginePalette() {
    // The block is laid out as a 32-bit 4, a 32-bit PaletteBlockBytes, that many zero bytes, then
    // four more zero bytes.
    QByteArray block(4 + 4 + PaletteBlockBytes + 4, '\0');
    putI32(block, 0, 4);
    putI32(block, 4, PaletteBlockBytes);
    writeFile("empty-palette.chart", block);
    // LoadData returns 1 once the block is read into the engine's palette.
    ASSERT_EQ(eng::LoadData(QFile::encodeName(appDir_ + "empty-palette.chart").constData()), 1);
  }
  // Opens the pattern in a window just started, with `maker` picked, takes
  // every unknown thread, and saves the design as `chart`.
  QByteArray savedFromTheWindow(const QString& pattern, const QString& maker,
                                const QString& chart) {
    // The window starts from the same zeroed palette that a fresh batch process starts from, so
    // their saved bytes can match.
    emptyEnginePalette();
    Mainform& w = loadWindow();
    // Replies are queued in order: the maker picked in List1, OK, then Ok to each message about an
    // unknown thread.
    prompter_->act({WindowAction::Pick, "List1", maker});
    prompter_->act({WindowAction::Press, "OK", {}});
    prompter_->answer(MsgAnswer::Ok);
    EXPECT_TRUE(ImportWZW(w.commands(), appDir_ + pattern));
    EXPECT_TRUE(SaveChart(w.commands(), appDir_ + chart));
    // Closing the window before the file is read and the batch program runs keeps the two from
    // sharing state.
    window_.reset();
    return bytesOf(chart);
  }
  QByteArray bytesOf(const QString& name) const {
    QFile f(appDir_ + name);
    // A missing file gives an empty array, which the check for an empty window chart catches.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Split cells, every edge mark, a thread each catalogue lacks, and the old
// numbers that stand for others.
WzwPattern oldPattern(std::vector<WzwThread> threads) {
  // A 4 by 3 pattern of 12 cells; the first, a middle and the last cell are set, with edge marks
  // on the first two.
  WzwPattern p = wzwPattern(4, 3, std::move(threads));
  p.holesPerInch = 16;
  p.cells[0] = {1, 0, 0, LeftEdge | TopEdge};
  p.cells[5] = {2, 3, 1, FallingDiagonal | RisingDiagonal};
  p.cells[11] = {3, 1, 2, 0};
  return p;
}

TEST_F(OldPatternBatchTest, SavedAsAChartItIsTheChartTheWindowSaves) {
  const struct Case {
    const char* maker;  // none: the default
    std::vector<WzwThread> threads;
    const char* unknown;
  } cases[] = {
      {nullptr, {{310, 40}, {1, 41}, {0, 42}, {999, 43}}, "DMC    999"},
      {"Anchor", {{403, 40}, {1, 41}, {9999, 42}}, "ANC   9999"},
  };
  for (const Case& c : cases) {
    writeFile("old.wzw", wzwBytes(oldPattern(c.threads)));
    const QByteArray window = savedFromTheWindow("old.wzw", c.maker ? c.maker : "DMC", "gui.chart");
    QStringList arguments = {"--save-as", "batch.chart", "--force", "old.wzw"};
    // --maker is passed only when a case names one, so the default path is exercised too.
    if (c.maker) arguments << "--maker" << c.maker;
    ASSERT_EQ(run(arguments), 0) << errors_.toStdString();
    // The unknown thread is reported on standard error while the run still succeeds.
    EXPECT_TRUE(errors_.contains(c.unknown)) << errors_.toStdString();
    EXPECT_FALSE(window.isEmpty());
    // The batch chart must match the window's byte for byte.
    EXPECT_EQ(bytesOf("batch.chart"), window) << (c.maker ? c.maker : "default");
  }
}

TEST_F(OldPatternBatchTest, GoesToOpenCrossStitchAndToPdf) {
  writeFile("old.wzw", wzwBytes(oldPattern({{310, 40}, {321, 41}, {1, 42}})));
  savedFromTheWindow("old.wzw", "DMC", "gui.chart");
  ASSERT_EQ(run({"--save-as", "old.oxs", "old.wzw"}), 0) << errors_.toStdString();
  // Every thread here is in the DMC catalogue, so nothing is reported.
  EXPECT_TRUE(errors_.isEmpty()) << "every thread was found: " << errors_.toStdString();
  const DesignParts a = designIn(appDir_ + "gui.chart"), b = designIn(appDir_ + "old.oxs");
  EXPECT_EQ(std::tie(a.width, a.height, a.holesPerInch, a.cloth),
            std::tie(b.width, b.height, b.holesPerInch, b.cloth));
  EXPECT_EQ(a.cells, b.cells);
  // Four lines each: the two edges on cell 0 and the two diagonals on cell 5.
  EXPECT_EQ(a.lines.count(), 4);
  EXPECT_EQ(b.lines.count(), 4);

  // Told by its content, whatever its name.
  QFile::copy(appDir_ + "old.wzw", appDir_ + "old.dat");
  // The .dat copy is recognised by its content; the lower-case maker name is accepted.
  ASSERT_EQ(run({"--print-pdf", "old.pdf", "--maker", "madeira", "old.dat"}), 0)
      << errors_.toStdString();
  // A PDF file starts with its %PDF header.
  EXPECT_TRUE(bytesOf("old.pdf").startsWith("%PDF"));
}

TEST_F(OldPatternBatchTest, AnUnknownMakerOrAPatternThatCannotBeReadWritesNothing) {
  const QByteArray good = wzwBytes(oldPattern({{310, 40}, {321, 41}, {1, 42}}));
  writeFile("old.wzw", good);
  // cut.wzw lacks the last byte; other.wzw is built with 200 as the second argument, which the
  // program reports as another version.
  writeFile("cut.wzw", good.left(good.size() - 1));
  writeFile("other.wzw", wzwBytes(oldPattern({{310, 40}}), 200));
  const struct Case {
    QStringList arguments;
    int status;
    const char* says;
  } cases[] = {
      {{"--save-as", "o.chart", "--maker", "Coates", "old.wzw"}, 2, "DMC, Anchor or Madeira"},
      {{"--print-pdf", "o.pdf", "--maker", "Nobody", "old.wzw"}, 2, "unknown maker \"Nobody\""},
      {{"--save-as", "o.chart", "cut.wzw"},
       1,
       "cut.wzw cannot be read: the old-format pattern is "
       "damaged"},
      {{"--save-as", "o.oxs", "other.wzw"}, 1, "another version"},
      {{"--print-pdf", "o.pdf", "cut.wzw"}, 1, "damaged"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.arguments), c.status) << c.says;
    EXPECT_TRUE(errors_.contains(c.says)) << errors_.toStdString();
  }
  // No failing case leaves any of its output files.
  for (const char* name : {"o.chart", "o.oxs", "o.pdf"})
    EXPECT_FALSE(QFile::exists(appDir_ + name)) << name;
}

TEST(ConvertArgumentsTest, LeftOutOptionsTakeTheWizardsDefaults) {
  // The argument list begins with the program name, as on a real command line.
  const ParsedRequest p =
      parseConvertArguments({"wzstudio", "--convert", "a.png", "--width", "90", "--output", "b"});
  ASSERT_TRUE(p.request) << p.problem.toStdString();
  const ConvertRequest& r = *p.request;
  EXPECT_EQ(r.options.stitchesX, 90);
  // With only the width given, the height defaults to 140, there are 50 colours, dithering is on,
  // proportions are kept and there is no margin.
  EXPECT_EQ(r.options.stitchesY, 140);
  EXPECT_EQ(r.options.colours, 50);
  EXPECT_TRUE(r.options.dither);
  EXPECT_TRUE(r.options.keepProportions);
  EXPECT_EQ(r.options.margin, 0);
  // Catalogue 1 is the default; the lower-case anchor selects 2, and --stretch drops the kept
  // proportions.
  EXPECT_EQ(r.catalogue, 1);
  EXPECT_EQ(r.hpi, 14.0f);
  const ParsedRequest q =
      parseConvertArguments({"wzstudio", "--convert", "a.png", "--width", "90", "--stretch",
                             "--maker", "anchor", "--output", "b"});
  ASSERT_TRUE(q.request);
  EXPECT_FALSE(q.request->options.keepProportions);
  EXPECT_EQ(q.request->catalogue, 2);
}

// The thread match has one rule; an option that changed nothing is refused
// rather than silently taken.
TEST(ConvertArgumentsTest, ThereIsNoMatchOption) {
  // Every value is refused the same way: no request, and the problem names the option.
  for (const char* rule : {"perceptual", "sums"}) {
    const ParsedRequest p = parseConvertArguments(
        {"wzstudio", "--convert", "a.png", "--width", "90", "--match", rule, "--output", "b"});
    EXPECT_FALSE(p.request) << rule;
    EXPECT_TRUE(p.problem.contains("unknown option \"--match\"")) << p.problem.toStdString();
  }
}

}  // namespace
}  // namespace wz::test
