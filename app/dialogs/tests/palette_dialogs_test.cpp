/*
 * Tests the helpers and dialogs around the palette. replaceColour and replaceColourInArea recolour
 * or remove cells, back stitches and French knots. The chart information dialog is tested with its
 * size lines and the design extent, followed by the search-and-replace dialog and the palette
 * entry editor. The fixture loads the symbol font once for the suite, and each test starts from an
 * empty 40 x 30 design with its own back stitch and knot lists. Cells are written and read as
 * Color1, Color2 and Direction, and list items are numbered from 1.
 */
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app_fixture.h"
#include "back_stitches.h"
#include "chart_info.h"
#include "design_engine.h"
#include "design_extent.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "entry_editor.h"
#include "french_knots.h"
#include "platform/rgb.h"
#include "replace_colour.h"
#include "search_replace.h"
#include "text_limits.h"

namespace wz::test {
namespace {

using eng::Cell;

class PaletteDialogsTest : public AppTest {
 protected:
  static void SetUpTestSuite() { loadSymbolFont(); }
  static void loadSymbolFont() {
    symbolFont = QFontDatabase::addApplicationFont(builtAppDir() + "PellinorSymbols.ttf");
  }
  // The font id is kept so one test can remove the font and then load it again for the tests after
  // it.
  static inline int symbolFont = -1;
  void SetUp() override {
    AppTest::SetUp();
    eng::InitArray();
    eng::setBounds(40, 30);
    eng::SetMaxPal(eng::v16(9));
  }
  // Writes all three parts of the cell, so a case never inherits a second colour or direction from
  // the case before it in the same cell.
  static void put(int x, int y, Cell c) {
    eng::setFull(x, y, c.Color1);
    eng::setColor2(x, y, c.Color2);
    eng::setDirection(x, y, c.Direction);
  }
  BackStitches lines;
  FrenchKnots knots;
};

// --- replacing colours in cells ---------------------------------------------

struct CellCase {
  const char* what;
  // Direction 0 is a full stitch, whose Color2 is not a stitch, while 1 and 2 are split cells.
  Cell before;
  int16_t from, to;
  Cell after;
};

TEST_F(PaletteDialogsTest, ReplacingChangesEitherHalfAndTheClothEmpties) {
  // Cloth empties the matching half but keeps the other half and its direction. A cell left with
  // no colour at all, such as 3, 0, 2, is reset to 0, 0, 0.
  const CellCase cases[] = {
      {"full stitch", {3, 0, 0}, 3, 4, {4, 0, 0}},
      {"first half", {3, 5, 1}, 3, 4, {4, 5, 1}},
      {"second half", {5, 3, 2}, 3, 4, {5, 4, 2}},
      {"other colour", {5, 0, 0}, 3, 4, {5, 0, 0}},
      {"full stitch by cloth", {3, 0, 0}, 3, 0, {0, 0, 0}},
      {"first half by cloth keeps the other", {3, 5, 1}, 3, 0, {0, 5, 1}},
      {"second half by cloth keeps the other", {5, 3, 2}, 3, 0, {5, 0, 2}},
      {"only half by cloth empties", {3, 0, 2}, 3, 0, {0, 0, 0}},
      {"a full stitch's second colour is no stitch", {5, 3, 0}, 3, 0, {5, 3, 0}},
      {"full stitch with a stale second colour", {3, 3, 0}, 3, 0, {0, 0, 0}},
      {"same colour", {4, 0, 0}, 4, 4, {4, 0, 0}},
  };
  for (const CellCase& c : cases) {
    put(7, 8, c.before);
    replaceColour(c.from, c.to, StitchKinds::All, {lines, knots});
    EXPECT_EQ(eng::cell(7, 8), c.after) << c.what;
  }
}

TEST_F(PaletteDialogsTest, KindsChooseWhatChanges) {
  const struct {
    StitchKinds kinds;
    int cell, line, knot;
  } cases[] = {{StitchKinds::All, 4, 4, 4},
               {StitchKinds::CellsOnly, 4, 3, 3},
               {StitchKinds::BackStitchesOnly, 3, 4, 3},
               {StitchKinds::KnotsOnly, 3, 3, 4}};
  // Cell 1,1, the line and the knot all start in colour 3, so each kind shows whether it was
  // reached.
  for (const auto& c : cases) {
    eng::setFull(1, 1, 3);
    lines.eraseAll();
    knots.eraseAll();
    lines.Add({}, 1, 1, 5, 5, 3);
    knots.Add({}, 2.5f, 2.5f, 3, 0);
    replaceColour(3, 4, c.kinds, {lines, knots});
    EXPECT_EQ(eng::cell(1, 1).Color1, c.cell) << int(c.kinds);
    EXPECT_EQ(lines.Item(1).ColorIndex, c.line) << int(c.kinds);
    EXPECT_EQ(knots.Item(1).ColorIndex, c.knot) << int(c.kinds);
  }
}

TEST_F(PaletteDialogsTest, TheClothRemovesLinesAndKnotsOfTheColourOnly) {
  lines.Add({}, 1, 1, 5, 5, 3);
  lines.Add({}, 1, 1, 5, 6, 5);
  knots.Add({}, 2.5f, 2.5f, 3, -1);
  knots.Add({}, 3.5f, 2.5f, 6, 0);
  replaceColour(3, 0, StitchKinds::All, {lines, knots});
  ASSERT_EQ(lines.count(), 1);
  EXPECT_EQ(lines.Item(1).ColorIndex, 5);
  ASSERT_EQ(knots.count(), 1);
  EXPECT_EQ(knots.Item(1).ColorIndex, 6);
}

TEST_F(PaletteDialogsTest, ProgressIsToldEveryTenthColumn) {
  std::vector<int> told;
  // The 40 columns are walked, and the callback gets every tenth column number from 0.
  replaceColour(3, 4, StitchKinds::All, {lines, knots, [&](int x) { told.push_back(x); }});
  EXPECT_EQ(told, (std::vector<int>{0, 10, 20, 30}));
}

// --- the area form ------------------------------------------------------------

TEST_F(PaletteDialogsTest, TheAreaFormChangesCellsWithinRoundedBounds) {
  const ReplaceArea area{4.5f, 6.5f, 4.5f, 6.5f};  // halves to even: columns and rows 4..6
  const struct {
    int x, y;
    int16_t after;
  } cells[] = {{4, 4, 4}, {6, 6, 4}, {5, 5, 4}, {3, 5, 3}, {7, 5, 3}, {5, 3, 3}, {5, 7, 3}};
  // The cells just outside each side keep colour 3.
  for (const auto& c : cells) eng::setFull(c.x, c.y, 3);
  replaceColourInArea(3, 4, area, StitchKinds::All, {lines, knots});
  for (const auto& c : cells) EXPECT_EQ(eng::cell(c.x, c.y).Color1, c.after) << c.x << "," << c.y;
}

TEST_F(PaletteDialogsTest, TheAreaFormTouchesOnlyLinesAndKnotsInside) {
  const ReplaceArea area{10, 20, 10, 20};
  // Both recolouring and removal are checked: only items wholly inside the area are recoloured or
  // removed.
  for (int16_t to : {int16_t(4), int16_t(0)}) {
    lines.eraseAll();
    knots.eraseAll();
    lines.Add({}, 11, 11, 15, 15, 3);  // inside
    lines.Add({}, 11, 11, 25, 15, 3);  // one end outside
    knots.Add({}, 12.5f, 12.5f, 3, 0);
    knots.Add({}, 2.5f, 2.5f, 3, 0);
    replaceColourInArea(3, to, area, StitchKinds::All, {lines, knots});
    if (to == 0) {
      ASSERT_EQ(lines.count(), 1);
      EXPECT_EQ(lines.Item(1).x2, 25) << "the line reaching out stays";
      ASSERT_EQ(knots.count(), 1);
      EXPECT_EQ(knots.Item(1).X, 2.5f) << "the knot outside stays";
    } else {
      EXPECT_EQ(lines.Item(1).ColorIndex, 4);
      EXPECT_EQ(lines.Item(2).ColorIndex, 3);
      EXPECT_EQ(knots.Item(1).ColorIndex, 4);
      EXPECT_EQ(knots.Item(2).ColorIndex, 3);
    }
  }
}

// Cells 4 to 6 span grid lines 4 to 7: a knot in cell 6 and a line along
// the far edge lie inside.
TEST_F(PaletteDialogsTest, TheAreaFormTakesItemsUpToTheFarEdgeOfItsLastCells) {
  const ReplaceArea area{4, 6, 4, 6};
  for (int16_t to : {int16_t(4), int16_t(0)}) {
    SCOPED_TRACE(to);
    lines.eraseAll();
    knots.eraseAll();
    lines.Add({}, 7, 4, 7, 7, 3);  // along the right edge
    lines.Add({}, 4, 7, 7, 7, 3);  // along the bottom edge
    lines.Add({}, 4, 4, 8, 4, 3);  // one end beyond
    knots.Add({}, 6.5f, 6.5f, 3, 0);
    knots.Add({}, 7.5f, 6.5f, 3, 0);  // in the next column
    replaceColourInArea(3, to, area, StitchKinds::All, {lines, knots});
    // Of the three lines only the one reaching to 8 survives removal, and of the knots only the
    // one at 7.5.
    if (to == 0) {
      ASSERT_EQ(lines.count(), 1);
      EXPECT_EQ(lines.Item(1).x2, 8);
      ASSERT_EQ(knots.count(), 1);
      EXPECT_EQ(knots.Item(1).X, 7.5f);
    } else {
      EXPECT_EQ(lines.Item(1).ColorIndex, 4);
      EXPECT_EQ(lines.Item(2).ColorIndex, 4);
      EXPECT_EQ(lines.Item(3).ColorIndex, 3);
      EXPECT_EQ(knots.Item(1).ColorIndex, 4);
      EXPECT_EQ(knots.Item(2).ColorIndex, 3);
    }
  }
}

// --- chart information -----------------------------------------------------

TEST(ChartSizeLines, AtTheClothCountAndThreeOthers) {
  // For 20 x 10 at 14 holes, 1.43 x 0.71 gives 1.4 x 0.7; at 18 holes, 1.11 x 0.56 gives 1.1 x
  // 0.6. The current count is shown to one place, as 14.0 or 11.5.
  const struct {
    int w, h;
    float hpi;
    const char *current, *at14, *at18, *at20;
  } cases[] = {
      {20, 10, 14, "20 x 10 stitches, (which is roughly 1.4 x 0.7 inches on 14.0 holes per inch.)",
       "14hpi:   1.4 x 0.7 inches.", "18hpi:   1.1 x 0.6 inches.", "20hpi:   1.0 x 0.5 inches."},
      {25, 3, 11.5f, "25 x 3 stitches, (which is roughly 2.2 x 0.3 inches on 11.5 holes per inch.)",
       "14hpi:   1.8 x 0.2 inches.", "18hpi:   1.4 x 0.2 inches.", "20hpi:   1.3 x 0.2 inches."},
      {0, 0, 14, "0 x 0 stitches, (which is roughly 0.0 x 0.0 inches on 14.0 holes per inch.)",
       "14hpi:   0.0 x 0.0 inches.", "18hpi:   0.0 x 0.0 inches.", "20hpi:   0.0 x 0.0 inches."},
  };
  for (const auto& c : cases) {
    const ChartSizeLines lines = chartSizeLines(c.w, c.h, c.hpi);
    EXPECT_EQ(lines.current, c.current);
    EXPECT_EQ(lines.at14, c.at14);
    EXPECT_EQ(lines.at18, c.at18);
    EXPECT_EQ(lines.at20, c.at20);
  }
}

TEST_F(PaletteDialogsTest, TheExtentCoversStitchesKnotsAndLines) {
  // An empty design gives an empty extent of width 0.
  EXPECT_TRUE(designExtent(knots, lines).empty());
  EXPECT_EQ(designExtent(knots, lines).width(), 0);
  eng::setFull(10, 20, 2);
  DesignExtent e = designExtent(knots, lines);
  EXPECT_EQ(e.width(), 3) << "one cell is widened to three";
  EXPECT_EQ(e.height(), 3);
  // Cells at 10,5 and 29,14 span 20 columns and 10 rows, and clearing 10,20 takes that cell out of
  // the extent.
  eng::setFull(10, 5, 2);
  eng::setFull(29, 14, 2);
  eng::setFull(10, 20, 0);
  e = designExtent(knots, lines);
  EXPECT_EQ(std::pair(e.width(), e.height()), std::pair(20, 10));
  // A knot at 35.5, 2.5 moves the right edge to 36 and the top to 2, while the left stays at 10.
  knots.Add({}, 35.5f, 2.5f, 1, 0);
  e = designExtent(knots, lines);
  EXPECT_EQ(std::tuple(e.left, e.right, e.top), std::tuple(int16_t(10), int16_t(36), int16_t(2)));
}

TEST_F(PaletteDialogsTest, InformationShowsSizesThreadsAndTrimmedComments) {
  // The values are width, height, holes per inch, colours used and comments; the comments are
  // shown with leading and trailing blanks removed.
  ChartInfoDialog d({0, 0, 14, 12, "  Stitched for Ann.   "});
  EXPECT_EQ(d.objectName(), "frmInfo");
  EXPECT_TRUE(d.ATCurrent->text().startsWith("0 x 0 stitches"));
  EXPECT_EQ(d.lblColsUsed->text(), "12");
  EXPECT_EQ(d.txtComments->toPlainText(), "Stitched for Ann.");
  d.txtComments->setPlainText("   typed ");
  EXPECT_EQ(d.comments(), "typed");
  // A comment of nothing but blanks trims to an empty string.
  EXPECT_EQ(trimmedComments(QString(500, ' ')), "");
}

// Every line shows whole, the wrapped one on as many lines as it needs,
// in the default font and in a larger one.
TEST_F(PaletteDialogsTest, InformationShowsEveryLineWhole) {
  // 0 keeps the dialog's own font, while 20 points checks that the layout grows with a larger one.
  for (int points : {0, 20}) {
    SCOPED_TRACE(points);
    // 999 x 999 stitches and 90 colours give long numbers in every size line.
    ChartInfoDialog d({999, 999, 14, 90, {}});
    if (points > 0) {
      QFont larger = d.font();
      larger.setPointSize(points);
      d.setFont(larger);
    }
    d.show();
    // Events are processed so the layout sizes are final before they are measured.
    QApplication::processEvents();
    for (const QLabel* line : d.findChildren<QLabel*>()) {
      SCOPED_TRACE(line->objectName().toStdString());
      // A wrapping label must be as tall as its text needs at its width, and any other label as
      // wide as its text.
      if (line->wordWrap())
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));
      else
        EXPECT_GE(line->contentsRect().width(),
                  QFontMetrics(line->font()).horizontalAdvance(line->text()));
    }
    for (const QGroupBox* frame : d.findChildren<QGroupBox*>())
      EXPECT_GT(frame->width(), QFontMetrics(frame->font()).horizontalAdvance(frame->title()))
          << frame->objectName().toStdString();
  }
}

TEST_F(PaletteDialogsTest, CommentsStopAt512CharactersTyped) {
  // With 510 characters already there, only b and c of the five typed get in, which stops the text
  // at 512.
  ChartInfoDialog d({1, 1, 14, 1, QString(510, 'a')});
  d.txtComments->moveCursor(QTextCursor::End);
  QTest::keyClicks(d.txtComments, "bcdef");
  EXPECT_EQ(d.txtComments->toPlainText(), QString(510, 'a') + "bc");
}

// --- search and replace dialog -----------------------------------------------

class SearchDialogTest : public PaletteDialogsTest {
 protected:
  void SetUp() override {
    PaletteDialogsTest::SetUp();
    // Three thread entries are set up, so the lists hold the cloth and these three.
    eng::SetMaxPal(eng::v16(3));
    const char* threads[][2] = {
        {"DMC    310", "Black"}, {"DMC    911", "Emerald Green MD"}, {"DMC    702", "Kelly Green"}};
    for (int i = 1; i <= 3; ++i) {
      eng::setPalNumber(i, threads[i - 1][0]);
      eng::setPalName(i, threads[i - 1][1]);
    }
  }
};

TEST_F(SearchDialogTest, ListsArePaletteIndicesFromTheCloth) {
  SearchReplaceDialog d(2);
  EXPECT_EQ(d.objectName(), "frmSearch");
  EXPECT_EQ(d.ccSource->count(), 4);
  // The item text joins the thread number, as stored, and the name with one space.
  EXPECT_EQ(d.ccDest->itemText(0), "Cloth");
  EXPECT_EQ(d.ccDest->itemText(3), "DMC    702 Kelly Green");
  EXPECT_EQ(d.source(), 2);
  EXPECT_EQ(d.dest(), 0);
  EXPECT_EQ(d.kinds(), StitchKinds::All);
  // Combo1 index 2 selects back stitches only.
  d.Combo1->setCurrentIndex(2);
  EXPECT_EQ(d.kinds(), StitchKinds::BackStitchesOnly);
}

TEST_F(SearchDialogTest, TypingFindsTheFirstReplacementThatHoldsIt) {
  SearchReplaceDialog d(1);
  const struct {
    const char* typed;
    int selected;
  } steps[] = {{"911", 2}, {"green", 2}, {" KELLY ", 3}, {"no such", 3}, {"", 0}, {"cloth", 0}};
  // The search ignores case and surrounding blanks, and picks the first entry holding the text.
  // Text with no match keeps the last selection, while empty text or cloth selects the cloth at 0.
  for (const auto& s : steps) {
    d.txtfind->setText(s.typed);
    EXPECT_EQ(d.dest(), s.selected) << s.typed;
  }
}

// --- palette entry editor ----------------------------------------------------

TEST_F(PaletteDialogsTest, EntryEditorTypingStopsAtTheLimitsButKeepsLongerTexts) {
  EntryEditor d;
  const struct {
    QLineEdit* field;
    int limit;
  } fields[] = {{d.txtNumber, 19}, {d.txtName, 30}, {d.txtComment, 255}};
  for (const auto& f : fields) {
    f.field->clear();
    // Typing five characters past the limit stops at the limit.
    QTest::keyClicks(f.field, QString(f.limit + 5, 'x'));
    EXPECT_EQ(f.field->text().size(), f.limit) << f.field->objectName().toStdString();
    // showLongText puts in a text three past the limit. After that, typing at its end adds nothing
    // and one Backspace removes a character, but typing cannot regrow it.
    showLongText(f.field, f.limit, QString(f.limit + 3, 'y'));
    QTest::keyClick(f.field, Qt::Key_End);
    QTest::keyClicks(f.field, "z");
    EXPECT_EQ(f.field->text(), QString(f.limit + 3, 'y')) << "a longer text is not cut";
    QTest::keyClick(f.field, Qt::Key_Backspace);
    EXPECT_EQ(f.field->text().size(), f.limit + 2) << "but it may shrink";
    QTest::keyClicks(f.field, "zz");
    EXPECT_EQ(f.field->text().size(), f.limit + 2) << "and not grow again";
  }
  // A name set from code keeps all 33 of its characters, past the 30 that typing allows.
  d.setThreadName("Light Effects Antique Silver Grey");
  EXPECT_EQ(d.ThreadName(), "Light Effects Antique Silver Grey");
}

TEST_F(PaletteDialogsTest, EntryEditorGridOffersOnlyCodesTheFontDraws) {
  EntryEditor d;
  EXPECT_TRUE(prompter_->shown().empty()) << "the symbol font is there";
  // The 105 cells hold codes from 33, so row r is code r + 33; code 130 has no glyph in the font.
  EXPECT_EQ(d.SymbolGrid->count(), 105);
  EXPECT_TRUE(d.hasGlyph(33));
  EXPECT_TRUE(d.hasGlyph(123));
  EXPECT_FALSE(d.hasGlyph(130));
  d.setSymbol(40);
  d.SymbolGrid->setCurrentRow(130 - 33);
  EXPECT_EQ(d.Symbol(), 40) << "a cell without a glyph cannot be chosen";
  d.SymbolGrid->setCurrentRow(50 - 33);
  EXPECT_EQ(d.Symbol(), 50);
  // The chosen symbol is drawn in red.
  EXPECT_EQ(d.SymbolGrid->item(50 - 33)->foreground().color(), QColor(Qt::red));
}

TEST_F(PaletteDialogsTest, EntryEditorWithoutTheSymbolFontSaysSoAndGoesOn) {
  // This removes the font for the whole process, so it is loaded again at the end for the tests
  // that follow.
  QFontDatabase::removeApplicationFont(symbolFont);
  {
    EntryEditor d;
    EXPECT_EQ(shownTexts(), QStringList{"Can't set up the grid using Cross Stitch Font!"});
    EXPECT_EQ(prompter_->shown().back().icon, MsgIcon::Critical);
    // After the message the grid falls back to Courier New.
    EXPECT_EQ(d.SymbolGrid->font().family(), "Courier New");
  }
  loadSymbolFont();
}

TEST_F(PaletteDialogsTest, EntryEditorMarksUsedSymbolsWithinAByteOnly) {
  EntryEditor d;
  d.setUsed_Symbol(41, true);
  // Codes outside 0 to 255 are ignored rather than marked.
  for (int code : {-1, 256, 4000}) {
    d.setUsed_Symbol(code, true);
    EXPECT_FALSE(d.Used_Symbol(code)) << code;
  }
  EXPECT_TRUE(d.Used_Symbol(41));
  // A used symbol is drawn in light grey.
  EXPECT_EQ(d.SymbolGrid->item(41 - 33)->foreground().color(), QColor(192, 192, 192));
  d.setSymbol(35);
  EXPECT_FALSE(d.Used_Symbol(41)) << "setting the symbol clears the marks";
}

TEST_F(PaletteDialogsTest, EntryEditorStrandsFollowOkOnly) {
  EntryEditor d;
  d.setStrands(3);
  // Combo index 0 is 1 strand, and the choice is taken only on accept.
  d.cmbStrands->setCurrentIndex(0);
  d.reject();
  EXPECT_EQ(d.Strands(), 3);
  d.accept();
  EXPECT_EQ(d.Strands(), 1);
}

TEST_F(PaletteDialogsTest, EntryEditorResetAndTheColourChooser) {
  EntryEditor d;
  // RealColor is what reset returns to, while setColor changes only the current colour.
  d.RealColor = platform::rgb(10, 20, 30);
  d.setColor(platform::rgb(200, 0, 0));
  d.btnreset->click();
  EXPECT_EQ(d.Color(), platform::rgb(10, 20, 30));
  d.btnColor->click();  // the chooser, accepted as it stands
  EXPECT_EQ(prompter_->dialogs(), QStringList{"culchoose"});
  EXPECT_EQ(d.Color(), platform::rgb(10, 20, 30));
  // The swatch shows the colour through the Window role of its palette.
  EXPECT_EQ(d.Picture1->palette().color(QPalette::Window), QColor(10, 20, 30));
}

}  // namespace
}  // namespace wz::test
