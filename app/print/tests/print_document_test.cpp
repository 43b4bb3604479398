/*
 * Tests PrintDocument, which records drawing calls in twips as per-page op lists, along with its
 * page geometry, header and footer text, cuts, tables and the op helper shiftDown. Results are
 * read back through recordedPage(), with opsOf picking the ops of one type and textsOf the texts
 * in order. Drawing only counts between startDoc() and endDoc(), and each page keeps the header,
 * footer and border in force when it was closed. A few tests replay a page with QPainter to
 * compare the ink it leaves.
 */
#include "print_document.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <array>

#include "page_replay.h"
#include "recorded_texts.h"

namespace wz::print {
namespace {

using test::opsOf;
using test::textsOf;

// A4 is 210 x 297 mm, which is 11906 x 16838 twips; each margin is one inch.
TEST(PrintDocument, StartsOnA4PortraitWithInchMargins) {
  const PageGeometry g = PrintDocument().page();
  EXPECT_EQ(g.width, 11906);
  EXPECT_EQ(g.height, 16838);
  EXPECT_EQ(g.left, 1440);
  EXPECT_EQ(g.top, 1440);
  EXPECT_EQ(g.right, 1440);
  EXPECT_EQ(g.bottom, 1440);
}

TEST(PrintDocument, TakesPageSizeAndMarginsFromTheLayout) {
  PrintDocument doc;
  // Points convert at 20 twips each: 36 pt gives 720, 18 gives 360 and 72 gives 1440; landscape
  // swaps width and height.
  doc.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                QMarginsF(36, 18, 36, 72), QPageLayout::Point));
  const PageGeometry g = doc.page();
  EXPECT_EQ(g.width, 16838);
  EXPECT_EQ(g.height, 11906);
  EXPECT_EQ(g.left, 720);
  EXPECT_EQ(g.top, 360);
  EXPECT_EQ(g.bottom, 1440);
}

TEST(PrintDocument, IgnoresDrawingWithNoDocumentOpen) {
  PrintDocument doc;
  // Before startDoc() calls are dropped and no page exists.
  doc.line(0, 0, 100, 100);
  doc.text("lost");
  EXPECT_EQ(doc.pageCount(), 0);
  doc.startDoc();
  doc.line(0, 0, 100, 100);
  doc.endDoc();
  // After endDoc() calls are dropped too, so only the line drawn in between is recorded.
  doc.line(5, 5, 6, 6);
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_EQ(opsOf<LineOp>(doc.recordedPage(0)).size(), 1u);
}

TEST(PrintDocument, EachPageKeepsTheHeaderFooterAndBorderItWasFinishedWith) {
  PrintDocument doc;
  // A footer set before startDoc() already applies to page 1.
  doc.setFooter("a|b|%d");
  doc.startDoc();
  doc.setHeader("first");
  doc.newPage();
  doc.setHeader("second");
  doc.setPageBorder(4);
  doc.newPage();
  doc.setHeader("");
  doc.setFooter("");
  doc.endDoc();
  ASSERT_EQ(doc.pageCount(), 3);
  // A header with no bars becomes the left part, so its parts join as first||.
  EXPECT_EQ(doc.recordedPage(0).header.joined(), "first||");
  EXPECT_EQ(doc.recordedPage(0).footer.joined(), "a|b|%d");
  // The border of 4 was set after page 1 closed, so page 1 keeps 0.
  EXPECT_EQ(doc.recordedPage(0).border, 0);
  EXPECT_EQ(doc.recordedPage(1).header.left, "second");
  EXPECT_EQ(doc.recordedPage(1).border, 4);
  // Empty strings clear both header and footer for the last page.
  EXPECT_TRUE(doc.recordedPage(2).header.isEmpty());
  EXPECT_TRUE(doc.recordedPage(2).footer.isEmpty());
}

TEST(PageText, SplitsAtTheFirstTwoBars) {
  // Only the first two bars split; anything after the second stays in the right part, as a|b|c|d
  // gives c|d.
  const std::pair<QString, QStringList> cases[] = {
      {"", {"", "", ""}},         {"a", {"a", "", ""}},   {"a|b", {"a", "b", ""}},
      {"a|b|c", {"a", "b", "c"}}, {"||c", {"", "", "c"}}, {"a|b|c|d", {"a", "b", "c|d"}}};
  for (const auto& [text, parts] : cases) {
    const PageText t = PageText::parse(text);
    EXPECT_EQ(QStringList({t.left, t.centre, t.right}), parts) << text.toStdString();
  }
}

TEST(PrintDocument, HeaderPartsGivenApartStayApart) {
  PrintDocument doc;
  // Parts given separately are not split again, so a bar inside one survives.
  doc.setFooter(PageText{"Design | Me", "", "p%d"});
  EXPECT_EQ(doc.footer().left, "Design | Me");
  EXPECT_EQ(doc.footer().right, "p%d");
}

TEST(PrintDocument, CoordinatesRoundToWholeTwipsInThirtyTwoBits) {
  PrintDocument doc;
  doc.startDoc();
  // Positions round to whole twips: 0.4 gives 0, 1.6 gives 2, 70000.5 gives 70000, and 100000,
  // past 16 bits, is kept.
  doc.line(0.4, 1.6, 70000.5, 100000);
  doc.rectangle(10, 20, 30, 40, 100, 100);
  // Numbers in the string are read as x y pairs, with both spaces and commas separating them,
  // giving three points.
  doc.polygon("0 0 100 0, 50 80");
  doc.endDoc();
  const auto lines = opsOf<LineOp>(doc.recordedPage(0));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].from, QPoint(0, 2));
  EXPECT_EQ(lines[0].to, QPoint(70000, 100000));
  EXPECT_EQ(opsOf<RectOp>(doc.recordedPage(0)).at(0).rx, 100);
  EXPECT_EQ(opsOf<PolygonOp>(doc.recordedPage(0)).at(0).points,
            QPolygon({QPoint(0, 0), QPoint(100, 0), QPoint(50, 80)}));
}

TEST(PrintDocument, TextMovesTheCurrentPositionAlongTheLine) {
  PrintDocument doc;
  doc.startDoc();
  // text() advances x by the width of the text and keeps y; paragraph(), even with empty text,
  // returns x to the 1440 margin, moves y down a line and records no text.
  doc.setCurrentPosition(2000, 3000);
  doc.text("abc");
  const double after = doc.currentX();
  doc.text("def");
  EXPECT_GT(after, 2000);
  EXPECT_DOUBLE_EQ(doc.currentY(), 3000);
  doc.paragraph("");
  EXPECT_DOUBLE_EQ(doc.currentX(), 1440);
  EXPECT_GT(doc.currentY(), 3000);
  EXPECT_EQ(textsOf(doc.recordedPage(0)), QStringList({"abc", "def"}));
}

TEST(PrintDocument, ParagraphsWrapAtTheMarginAndFlowOntoNewPages) {
  PrintDocument doc;
  doc.startDoc();
  // 2000 words at 12 points cannot fit one page, so the paragraph must break lines and pages.
  doc.setFontSize(12);
  const QString words = QString("word ").repeated(2000);
  doc.paragraph(words);
  doc.endDoc();
  ASSERT_GT(doc.pageCount(), 1);
  const PageGeometry g = doc.page();
  int wordsSeen = 0;
  for (int p = 0; p < doc.pageCount(); ++p) {
    for (const TextOp& t : opsOf<TextOp>(doc.recordedPage(p))) {
      // Every baseline stays between the top and bottom margins.
      EXPECT_LE(t.baseline.y(), g.height - g.bottom);
      EXPECT_GE(t.baseline.y(), g.top);
      // Counting words over all pages shows none was lost or doubled at a break.
      wordsSeen += static_cast<int>(t.text.split(' ', Qt::SkipEmptyParts).size());
    }
  }
  EXPECT_EQ(wordsSeen, 2000);
}

// The key's swatch and bead mark, at the key's size: drawn as text or as
// their outlines filled in the same colour, at 600 dots to the inch.
QImage symbolMarks(bool outlined) {
  QFontDatabase::addApplicationFont(QStringLiteral(WZ_APPDIR "/PellinorSymbols.ttf"));
  PrintDocument doc;
  doc.startDoc();
  doc.setFontName(QStringLiteral("Pellinor Software"));
  doc.setFontSize(7);
  doc.setTextColour(0x0000FF);
  doc.setBrushColour(0x0000FF);
  doc.setPenStyle(5);
  doc.setCurrentPosition(1500, 1500);
  for (const QString& mark : {QString(QChar(34)), QString(QChar(35))})
    outlined ? doc.outlineText(mark) : doc.text(mark);
  doc.endDoc();
  // 300 x 150 pixels at 600 dpi cover 720 x 360 twips; after the translate they start at the
  // margin corner (1440, 1440), just before the marks at 1500.
  QImage image(300, 150, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  scaleToTwips(p, 600);
  p.translate(-1440, -1440);
  replayPage(doc, 0, p);
  return image;
}

// The same shapes in the same place: as much ink, its middle within a
// pixel (glyphs drawn as text snap to whole pixels, outlines do not).
TEST(PrintDocument, AnOutlineInksWhatItsTextWould) {
  const QImage text = symbolMarks(false), outline = symbolMarks(true);
  // Darkness is 255 minus green, which the mark colour 0x0000FF brings to 0; the sums give total
  // ink and its darkness-weighted centre.
  const auto ink = [](const QImage& image) {
    double sum = 0, x = 0, y = 0;
    for (int row = 0; row < image.height(); ++row) {
      for (int col = 0; col < image.width(); ++col) {
        const double dark = 255 - image.pixelColor(col, row).green();
        sum += dark;
        x += dark * col;
        y += dark * row;
      }
    }
    return std::array<double, 3>{sum, x / sum, y / sum};
  };
  const auto [textInk, textX, textY] = ink(text);
  const auto [outlineInk, outlineX, outlineY] = ink(outline);
  // At least the ink of 500 fully dark pixels, so a blank replay cannot pass.
  EXPECT_GT(textInk, 500 * 255);
  // Total ink within 1%, centres within one pixel.
  EXPECT_NEAR(outlineInk / textInk, 1.0, 0.01);
  EXPECT_NEAR(outlineX, textX, 1.0);
  EXPECT_NEAR(outlineY, textY, 1.0);
}

TEST(PrintDocumentCut, LeavesOutWhatFallsOutsideAndClipsTheRest) {
  PrintDocument doc;
  doc.startDoc();
  doc.setFontSize(10);
  doc.setCut(QRect(QPoint(2000, 2000), QPoint(6000, 6000)));
  doc.line(1000, 3000, 7000, 3000);  // crosses: kept, clipped
  doc.line(1000, 7000, 7000, 7000);  // below: left out
  // Wholly above and left of the cut: left out.
  doc.rectangle(100, 100, 1900, 1900);
  doc.circle(6100, 4000, 200);  // reaches in
  // Wholly below and right of the cut: left out.
  doc.polygon("7000 7000 8000 7000 8000 8000");
  // Lies inside the cut: kept.
  doc.picture(2500, 2500, 3000, 3000, QImage(1, 1, QImage::Format_RGB32));
  doc.setCurrentPosition(3000, 3000);
  doc.text("in");
  doc.setCurrentPosition(5990, 3000);
  doc.text("edge");  // starts inside, mostly outside: its middle decides
  doc.setCurrentPosition(500, 500);
  // Starts outside the cut: left out.
  doc.text("out");
  doc.clearCut();
  doc.setCurrentPosition(500, 500);
  // After clearCut() nothing is filtered, so the line left out before is now recorded.
  doc.text("free");
  doc.line(1000, 7000, 7000, 7000);
  doc.endDoc();
  const RecordedPage& page = doc.recordedPage(0);
  EXPECT_EQ(textsOf(page), QStringList({"in", "free"}));
  EXPECT_EQ(opsOf<LineOp>(page).size(), 2u);
  EXPECT_EQ(opsOf<RectOp>(page).size(), 0u);
  EXPECT_EQ(opsOf<CircleOp>(page).size(), 1u);
  EXPECT_EQ(opsOf<PolygonOp>(page).size(), 0u);
  EXPECT_EQ(opsOf<PictureOp>(page).size(), 1u);
  const auto clips = opsOf<ClipOp>(page);
  // setCut records one clip op that is on with its area, and clearCut one that is off.
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_TRUE(clips[0].on);
  EXPECT_EQ(clips[0].area, QRect(QPoint(2000, 2000), QPoint(6000, 6000)));
  EXPECT_FALSE(clips[1].on);
}

TEST(PrintDocumentCut, HoldsOnTheNextPageUntilCleared) {
  PrintDocument doc;
  doc.startDoc();
  doc.setCut(QRect(0, 0, 100, 100));
  // The cut carries over newPage(): page 2 opens with its clip and drops the line outside it, and
  // page 3 starts with no clip.
  doc.newPage();
  doc.line(500, 500, 600, 600);
  doc.clearCut();
  doc.newPage();
  doc.line(500, 500, 600, 600);
  doc.endDoc();
  EXPECT_EQ(opsOf<ClipOp>(doc.recordedPage(1)).size(), 2u);
  EXPECT_TRUE(opsOf<LineOp>(doc.recordedPage(1)).empty());
  EXPECT_TRUE(opsOf<ClipOp>(doc.recordedPage(2)).empty());
  EXPECT_EQ(opsOf<LineOp>(doc.recordedPage(2)).size(), 1u);
}

// A format string with the width and right flag expected for each column, in order.
struct FormatCase {
  QString format;
  std::vector<int32_t> widths;
  std::vector<bool> right;
};

class TableFormat : public ::testing::TestWithParam<FormatCase> {};

// One column per number read; a leading > marks it right aligned.
TEST_P(TableFormat, ReadsWidthsAndRightAlignment) {
  const auto columns = parseTableFormat(GetParam().format);
  ASSERT_EQ(columns.size(), GetParam().widths.size());
  for (size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i].width, GetParam().widths[i]);
    EXPECT_EQ(columns[i].alignRight, GetParam().right[i]);
  }
}

// Cases: three columns, the last right aligned; one right-aligned column, where the 999 after it
// yields none; an entry that is not a number, which is skipped; and an empty string, giving no
// columns.
INSTANTIATE_TEST_SUITE_P(Formats, TableFormat,
                         ::testing::Values(FormatCase{QString::fromLatin1("2\xff"
                                                                          "350\xff>300\xfe"),
                                                      {2, 350, 300},
                                                      {false, false, true}},
                                           FormatCase{QString::fromLatin1(">650\xfe"
                                                                          "999"),
                                                      {650},
                                                      {true}},
                                           FormatCase{QString::fromLatin1("x\xff"
                                                                          "100"),
                                                      {100},
                                                      {false}},
                                           FormatCase{QString(), {}, {}}));

// Columns of 1000, 2000 and 800 twips, the last right aligned; row i holds 100+i, a name
// containing the same 0xFF and 0xFE bytes the format strings use, and i, with i as the row's data.
PrintTable threeColumnTable(int rows) {
  PrintTable t;
  t.columns = {{1000, false}, {2000, false}, {800, true}};
  t.header = {"Number", "Name", "Count"};
  for (int i = 0; i < rows; ++i)
    t.rows.push_back({{QString::number(100 + i), QString::fromLatin1("Na\xffme\xfe%1").arg(i),
                       QString::number(i)},
                      i});
  return t;
}

TEST(PrintDocumentTable, CellsStayApartWhateverTheyHold) {
  PrintDocument doc;
  doc.startDoc();
  doc.addTable(threeColumnTable(2));
  doc.endDoc();
  // Those bytes stay inside their cell instead of splitting it; each cell is one text op, header
  // row first.
  EXPECT_EQ(textsOf(doc.recordedPage(0)), QStringList({"Number", "Name", "Count", "100",
                                                       QString::fromLatin1("Na\xffme\xfe"
                                                                           "0"),
                                                       "0", "101",
                                                       QString::fromLatin1("Na\xffme\xfe"
                                                                           "1"),
                                                       "1"}));
}

TEST(PrintDocumentTable, RepeatsTheHeaderOnEveryPageItRunsOnto) {
  PrintDocument doc;
  doc.startDoc();
  // 200 rows overflow one page.
  doc.addTable(threeColumnTable(200));
  doc.endDoc();
  ASSERT_GT(doc.pageCount(), 1);
  int rows = 0;
  for (int p = 0; p < doc.pageCount(); ++p) {
    const QStringList texts = textsOf(doc.recordedPage(p));
    // Every page starts with the three header cells.
    EXPECT_EQ(texts.mid(0, 3), QStringList({"Number", "Name", "Count"})) << "page " << p;
    // Three texts per row; taking away the header row counts the body rows, which must total 200.
    rows += static_cast<int>(texts.size() / 3 - 1);
    for (const TextOp& t : opsOf<TextOp>(doc.recordedPage(p)))
      EXPECT_LE(t.baseline.y(), doc.page().height - doc.page().bottom);
  }
  EXPECT_EQ(rows, 200);
}

TEST(PrintDocumentTable, RightAlignedColumnsEndAtTheirRightEdge) {
  PrintDocument doc;
  doc.startDoc();
  PrintTable t;
  t.columns = {{1000, false}, {1000, true}};
  t.rows.push_back({{"1", "1"}, 0});
  // The longer text 1111111 must start further left to end where 1 does.
  t.rows.push_back({{"1", "1111111"}, 0});
  doc.addTable(t);
  doc.endDoc();
  const auto texts = opsOf<TextOp>(doc.recordedPage(0));
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].baseline.x(), texts[2].baseline.x());  // left column: same start
  EXPECT_GT(texts[1].baseline.x(), texts[3].baseline.x());  // right column: same end
  // Even the long cell starts inside the second column, past 1440 + 1000.
  EXPECT_GT(texts[3].baseline.x(), 1440 + 1000);
}

TEST(PrintDocumentTable, TheCellHookSeesEveryCellAndMayChangeAndDrawIt) {
  PrintDocument doc;
  QStringList seen;
  // The hook runs for each cell, with row 0 the header and columns counted from 1; clearing the
  // text leaves the cell out, and drawing inside the hook lands at the cell's position.
  doc.setCellHook([&doc, &seen](TableCellEvent& cell) {
    seen << QStringLiteral("%1:%2:%3").arg(cell.row).arg(cell.column).arg(cell.data);
    if (cell.column == 1) cell.text.clear();  // the row's data, not text
    if (cell.column == 2 && cell.row > 0) {
      doc.setTextColour(0x0000FF);
      doc.setPenWidth(20);
      doc.line(doc.currentX() + 210, doc.currentY() + 110, doc.currentX() + 270,
               doc.currentY() + 110);
    }
  });
  doc.startDoc();
  doc.setCurrentPosition(1440, 5000);
  doc.addTable(threeColumnTable(1));
  doc.endDoc();
  // Six calls: three header cells and three cells of the one row, all with the row's data 0.
  EXPECT_EQ(seen, QStringList({"0:1:0", "0:2:0", "0:3:0", "1:1:0", "1:2:0", "1:3:0"}));
  const RecordedPage& page = doc.recordedPage(0);
  // Column 1 is gone from both rows, leaving four texts.
  EXPECT_EQ(textsOf(page), QStringList({"Name", "Count",
                                        QString::fromLatin1("Na\xffme\xfe"
                                                            "0"),
                                        "0"}));
  const auto lines = opsOf<LineOp>(page);
  ASSERT_EQ(lines.size(), 1u);
  // The x the hook sees is the column's left edge: margin 1440 plus the first column's 1000.
  EXPECT_EQ(lines[0].from.x(), 1440 + 1000 + 210);
  EXPECT_GT(lines[0].from.y(), 5000);  // placed with its row
  // The colour set for one cell does not leak into the next.
  const auto colours = opsOf<TextColourOp>(page);
  ASSERT_GE(colours.size(), 2u);
  // The last text colour op goes back to 0 after the hook's 0x0000FF.
  EXPECT_EQ(colours.back().colour, 0);
}

TEST(PrintOps, ShiftDownMovesEveryPositionButNotTheState) {
  PrintOp line = LineOp{{1, 2}, {3, 4}};
  PrintOp pen = PenOp{5, 6, 0};
  // Adds 100 to y of every point in the line; the pen op has no position, so its width of 6 stays.
  shiftDown(line, 100);
  shiftDown(pen, 100);
  EXPECT_EQ(std::get<LineOp>(line).from, QPoint(1, 102));
  EXPECT_EQ(std::get<LineOp>(line).to, QPoint(3, 104));
  EXPECT_EQ(std::get<PenOp>(pen).width, 6);
}

}  // namespace
}  // namespace wz::print
