// Old-format patterns through the Open command: the maker's question, the
// catalogue look-up, unknown threads, and damaged files that never change
// the design.
#include "wzw_import.h"

#include <QListWidget>
#include <array>
#include <cmath>
#include <vector>

#include "back_stitches.h"
#include "design_engine.h"
#include "engine_text.h"
#include "message_file.h"
#include "shell_fixture.h"
#include "wzw_bytes.h"
#include "wzw_dialog.h"

namespace wz::test {
namespace {

// An Anchor catalogue as the program ships it: the first entry is one no old
// number needs, and the padded number begins each entry.
const QByteArray AnchorCatalogue =
    "\"ANC      1\",\"White\",16777215\r\n"
    "\"ANC    403\",\"Black\",0\r\n"
    "\"ANC    406\",\"Test grey\",8421504\r\n"
    "\"STOP\",\"\",0\r\n";

class WzwImportTest : public ShellTest {
 protected:
  // The base set-up runs first, then the DMC and Anchor catalogues are written; no Madeira
  // catalogue is written here, and the give-up test relies on that.
  void SetUp() override {
    ShellTest::SetUp();
    writeFile("THREADS/DMC.Threads", SmallDmcCatalogue);
    writeFile("THREADS/Anchor.Threads", AnchorCatalogue);
  }
  // A design of another size with cells, a backstitch and a knot, clean.
  Mainform& drawnWindow() {
    Mainform& w = loadWindow();
    eng::setBounds(60, 40);
    eng::setFull(3, 4, 2);
    w.editor().doc.DesignBackStitches.Add("", 1, 1, 5, 5, 2);
    w.editor().doc.DesignFrenchKnots.Add("", 2.5f, 3, 1, -1);
    w.editor().doc.HolesPerInch = 11;
    // Cleared so expectDrawnDesign can check that a failed import left the design both unchanged
    // and not marked as changed.
    w.editor().doc.ChartDirty = 0;
    return w;
  }
  // Checks each value drawnWindow set: the width, cell (3,4), the one backstitch and knot, cloth
  // count 11 and the clean flag; `name` labels the failing case.
  void expectDrawnDesign(Mainform& w, const char* name) {
    EXPECT_EQ(eng::boundsX(), 60) << name;
    EXPECT_EQ(eng::cell(3, 4), (eng::Cell{2, 0, 0})) << name;
    EXPECT_EQ(w.editor().doc.DesignBackStitches.count(), 1) << name;
    EXPECT_EQ(w.editor().doc.DesignFrenchKnots.count(), 1) << name;
    EXPECT_EQ(w.editor().doc.HolesPerInch, 11.0f) << name;
    EXPECT_EQ(w.editor().doc.ChartDirty, 0) << name;
  }
  // Opens `bytes` as Old.WZW through the Open command; frmWZW keeps DMC.
  void open(const QByteArray& bytes) {
    writeFile("Old.WZW", bytes);
    prompter_->chooseNext(appDir_ + "Old.WZW");
    window_->dispatchTool("open");
  }
  // Imports `bytes` with `maker` picked in frmWZW.
  bool import(const QByteArray& bytes, const QString& maker) {
    writeFile("Old.WZW", bytes);
    prompter_->act({WindowAction::Pick, "List1", maker});
    prompter_->act({WindowAction::Press, "OK", {}});
    return ImportWZW(window_->commands(), appDir_ + "Old.WZW");
  }
  // Every imported thread takes the same colour for stitches and symbols, two strands, the old
  // symbol and empty info.
  void expectThread(int i, const char* number, const char* name, int32_t colour, int symbol) {
    EXPECT_EQ(eng::palNumber(i), number) << i;
    EXPECT_EQ(eng::palName(i), name) << i;
    EXPECT_EQ(eng::GetPalColor(eng::v16(i)), colour) << i;
    EXPECT_EQ(eng::GetPalSymbolColor(eng::v16(i)), colour) << i;
    EXPECT_EQ(eng::GetPalStrands(eng::v16(i)), 2) << i;
    EXPECT_EQ(eng::GetPalSymbol(eng::v16(i)), symbol) << i;
    EXPECT_EQ(eng::palInfo(i), "") << i;
  }
  QString lastMessage() const { return prompter_->shown().back().text; }
};

// Three columns and two rows; threads 310, 1 (for 5200) and 0 (for 310).
WzwPattern dmcPattern() {
  // Thread pairs are old number and symbol; old DMC numbers 1 and 0 come out as 5200 Snow White
  // and 310 Black, and the second 310 still gets its own palette entry, so there are three.
  WzwPattern p = wzwPattern(3, 2, {{310, 65}, {1, 66}, {0, 67}});
  p.holesPerInch = 18;
  // Cells run row by row, so index 4 of this 3-column pattern is column 1, row 1; LeftEdge of cell
  // 0 gives the line (0,0)-(0,1), TopEdge of cell 4 gives (1,1)-(2,1), and the two diagonals of
  // cell 2 give (2,0)-(3,1) and (2,1)-(3,0).
  p.cells[0] = {1, 0, 0, LeftEdge};
  p.cells[2] = {2, 3, 1, FallingDiagonal | RisingDiagonal};
  p.cells[4] = {3, 1, 2, TopEdge};
  return p;
}

TEST_F(WzwImportTest, APatternBecomesAnUnnamedCleanDesignWithCatalogueThreads) {
  Mainform& w = drawnWindow();
  open(wzwBytes(dmcPattern()));
  EXPECT_TRUE(prompter_->dialogs().contains("frmWZW"));
  EXPECT_EQ(eng::boundsX(), 3);
  EXPECT_EQ(eng::boundsY(), 2);
  ASSERT_EQ(eng::maxPal(), 3);
  expectThread(1, "DMC    310", "Black", 0, 65);
  expectThread(2, "DMC   5200", "Snow White", 16579836, 66);
  expectThread(3, "DMC    310", "Black", 0, 67);
  EXPECT_EQ(eng::palColor(0), 16777215) << "white cloth";
  EXPECT_EQ(eng::cell(0, 0), (eng::Cell{1, 0, 0}));
  EXPECT_EQ(eng::cell(2, 0), (eng::Cell{2, 3, 1}));
  EXPECT_EQ(eng::cell(1, 1), (eng::Cell{3, 1, 2}));
  EXPECT_EQ(eng::cell(3, 4), eng::Cell{}) << "the old design is gone";

  const editor::Document& doc = w.editor().doc;
  const std::vector<BackStitch> lines(doc.DesignBackStitches.begin(), doc.DesignBackStitches.end());
  const std::vector<std::array<float, 4>> expected = {
      {0, 0, 0, 1}, {1, 1, 2, 1}, {2, 0, 3, 1}, {2, 1, 3, 0}};  // column by column
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ((std::array<float, 4>{lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2}),
              expected[i])
        << i;
    EXPECT_EQ(lines[i].ColorIndex, 1) << "always thread 1";
  }
  EXPECT_EQ(doc.DesignFrenchKnots.count(), 0);
  EXPECT_EQ(doc.HolesPerInch, 18.0f);
  EXPECT_TRUE(tool("popCloth", "mnu18")->checked());
  EXPECT_EQ(doc.ChartDirty, 0) << "closing at once asks nothing";
  EXPECT_TRUE(doc.CurrentFileName->startsWith("Noname", Qt::CaseInsensitive));
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // One Undo leaves the imported pattern in place, so the snapshot the import stores holds the
  // imported state, not the drawn design.
  w.dispatchTool("btnUndo");  // the import's own snapshot
  EXPECT_EQ(eng::boundsX(), 3);
  EXPECT_EQ(eng::cell(2, 0), (eng::Cell{2, 3, 1}));
  EXPECT_EQ(eng::maxPal(), 3);
}

TEST_F(WzwImportTest, AnAnchorPatternTakesThreadOneAsAnchor406) {
  loadWindow();
  // With Anchor picked, old thread 1 becomes ANC 406 when the catalogue has it, while 403 keeps
  // its own number.
  EXPECT_TRUE(import(wzwBytes(wzwPattern(1, 1, {{1, 40}, {403, 41}})), "Anchor"));
  ASSERT_EQ(eng::maxPal(), 2);
  expectThread(1, "ANC    406", "Test grey", 8421504, 40);
  expectThread(2, "ANC    403", "Black", 0, 41);
}

TEST_F(WzwImportTest, AnAnchorCatalogueWithoutAnchor406TakesThreadOneAsAnchor1) {
  // A catalogue lacking 406 makes old thread 1 fall back to ANC 1, taking that entry's name and
  // colour.
  writeFile("THREADS/Anchor.Threads",
            "\"ANC      1\",\"Snow White\",16776189\r\n"
            "\"ANC    403\",\"Black\",0\r\n"
            "\"STOP\",\"\",0\r\n");
  loadWindow();
  EXPECT_TRUE(import(wzwBytes(wzwPattern(1, 1, {{1, 40}, {403, 41}})), "Anchor"));
  EXPECT_TRUE(prompter_->shown().empty()) << "nothing is asked";
  ASSERT_EQ(eng::maxPal(), 2);
  expectThread(1, "ANC      1", "Snow White", 16776189, 40);
  expectThread(2, "ANC    403", "Black", 0, 41);
}

TEST_F(WzwImportTest, AnUnknownThreadIsAskedAboutAndTakenBlackWithoutAName) {
  loadWindow();
  // The OK answer is queued ahead; the unknown 999 is then kept with its padded number, no name
  // and colour 0.
  prompter_->answer(MsgAnswer::Ok);
  EXPECT_TRUE(import(wzwBytes(wzwPattern(1, 1, {{310, 40}, {999, 41}})), "DMC"));
  EXPECT_EQ(lastMessage(), "Unknown thread : DMC    999");
  EXPECT_EQ(prompter_->shown().back().buttons, MsgButtons::OkCancel);
  EXPECT_EQ(prompter_->shown().back().title, DefaultTitle);
  ASSERT_EQ(eng::maxPal(), 2);
  expectThread(1, "DMC    310", "Black", 0, 40);
  expectThread(2, "DMC    999", "", 0, 41);
}

TEST_F(WzwImportTest, GivingUpAtAnUnknownThreadLeavesAnEmptyDesignThatUndoBringsBack) {
  Mainform& w = drawnWindow();
  prompter_->answer(MsgAnswer::Cancel);
  // With no Madeira catalogue, old thread 1 is unknown; Cancel makes the import return false and
  // the general message 46 follows the question.
  EXPECT_FALSE(import(wzwBytes(wzwPattern(2, 2, {{1, 40}})), "Madeira"));  // none here
  const std::size_t shown = prompter_->shown().size();
  ASSERT_GE(shown, 2u);
  EXPECT_EQ(prompter_->shown()[shown - 2].text, "Unknown thread : MAD      1");
  EXPECT_EQ(lastMessage(), msg(46));
  EXPECT_EQ(prompter_->shown().back().title, msg(35));
  // The old design is already cleared when Cancel comes; only Undo brings cell (3,4) back.
  EXPECT_EQ(eng::cell(3, 4), eng::Cell{});
  EXPECT_EQ(w.editor().doc.DesignBackStitches.count(), 0);
  EXPECT_TRUE(w.isEnabled());
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::cell(3, 4), (eng::Cell{2, 0, 0}));
}

TEST_F(WzwImportTest, ADamagedPatternIsReportedAndTheDesignStaysAsItWas) {
  Mainform& w = drawnWindow();
  const QByteArray good = wzwBytes(wzwPattern(40, 30, {{310, 40}}));
  // 200 zero bytes follow the header, so the length checks pass and only the header field under
  // test can fail.
  const auto head = [](int version, int lastColumn, int lastRow, int colours, float hpi) {
    return wzwHead(version, lastColumn, lastRow, colours, hpi) + QByteArray(200, '\0');
  };
  // Header sizes are last indices, so a last column of 256 means 257 columns and a last row of -1
  // means no rows; version 200 and 71 threads get their own messages, every other case message 46.
  const struct Case {
    const char* name;
    QByteArray bytes;
    QString message;
  } cases[] = {
      {"empty", {}, msg(46)},
      {"under 101 bytes", good.left(100), msg(46)},
      {"cut in the cells", good.left(good.size() - 1), msg(46)},
      {"version 200", head(200, 0, 0, 1, 14), messages().joined({43, 44})},
      {"71 threads", head(300, 0, 0, 71, 14), msg(104)},
      {"no threads", head(300, 0, 0, 0, 14), msg(46)},
      {"257 columns", head(300, 256, 0, 1, 14), msg(46)},
      {"no rows", head(300, 0, -1, 1, 14), msg(46)},
      {"cloth count 0", head(300, 0, 0, 1, 0), msg(46)},
      {"cloth count not a number", head(300, 0, 0, 1, std::nanf("")), msg(46)},
  };
  // All cases go through the same window in turn, so each one also shows that the previous failure
  // left nothing behind.
  for (const Case& c : cases) {
    open(c.bytes);
    EXPECT_EQ(lastMessage(), c.message) << c.name;
    EXPECT_EQ(prompter_->shown().back().title, msg(35)) << c.name;
    expectDrawnDesign(w, c.name);
    EXPECT_TRUE(w.isEnabled()) << c.name;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
  }
  // Every check runs before the maker is asked, so a damaged file never shows frmWZW.
  EXPECT_FALSE(prompter_->dialogs().contains("frmWZW")) << "nothing asked before the check";
}

TEST_F(WzwImportTest, TheMakerDialogOffersThreeMakersDMCFirst) {
  loadWindow();
  WzwDialog dialog;
  EXPECT_EQ(dialog.objectName(), "frmWZW");
  EXPECT_EQ(dialog.windowTitle(), "Importing WZW File");
  ASSERT_EQ(dialog.List1->count(), 3);
  EXPECT_EQ(dialog.List1->item(1)->text(), "Anchor");
  // ThreadType is List1's current row: 0 for DMC by default, 2 once row 2 is chosen.
  EXPECT_EQ(dialog.ThreadType(), 0);
  dialog.List1->setCurrentRow(2);
  EXPECT_EQ(dialog.ThreadType(), 2);
}

}  // namespace
}  // namespace wz::test
