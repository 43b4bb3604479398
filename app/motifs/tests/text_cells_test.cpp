/*
 * Renders text to cells with a bundled font and checks the result: the same input gives the same
 * cells on repeated runs, trailing blanks widen the area without adding stitches, the area is cut
 * at the given limits, and bold and underline change the cells. A fixed 14 by 14 picture of "AB"
 * at 9 points pins the exact output.
 */
#include "text_cells.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace wz::motifs {
namespace {

// Loads the shipped font once per process and returns its first family; an empty string means the
// font file did not load, which the first test asserts against.
QString testFamily() {
  static const QString family = [] {
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(WZ_MOTIF_TEST_DATA "DejaVuSansMono.ttf"));
    return QFontDatabase::applicationFontFamilies(id).value(0);
  }();
  return family;
}

// Draws cells as '#' and '.' rows so that a failing expectation prints a readable picture.
QString picture(const TextCells& cells) {
  QString s;
  for (int r = 0; r < cells.height; ++r) {
    for (int c = 0; c < cells.width; ++c) s += cells.at(c, r) ? '#' : '.';
    s += '\n';
  }
  return s;
}

TEST(TextCellsTest, TheSameTextGivesTheSameCellsEveryTime) {
  ASSERT_FALSE(testFamily().isEmpty());
  const TextFont font{testFamily(), 14};
  const TextCells first = renderTextCells("AB", font, 200, 200);
  ASSERT_GT(first.width, 0);
  ASSERT_GT(first.height, 0);
  // More than 20 stitches shows that glyphs were drawn and not just a blank area.
  EXPECT_TRUE(std::count(first.on.begin(), first.on.end(), 1) > 20) << picture(first).toStdString();
  for (int run = 0; run < 3; ++run) {
    const TextCells again = renderTextCells("AB", font, 200, 200);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.on, first.on) << picture(again).toStdString();
  }
}

TEST(TextCellsTest, TwoTrailingBlanksWidenTheAreaButAddNoStitches) {
  const TextFont font{testFamily(), 14};
  const TextCells bare = renderTextCells("AB", font, 200, 200);
  const TextCells padded = renderTextCells("AB  ", font, 200, 200);
  EXPECT_GT(padded.width, bare.width);
  // Each column past the bare width must be empty, and every other cell must match the bare
  // rendering; both renderings share one font, so their heights are equal.
  for (int r = 0; r < bare.height; ++r)
    for (int c = 0; c < padded.width; ++c)
      EXPECT_EQ(padded.at(c, r), c < bare.width && bare.at(c, r));
}

TEST(TextCellsTest, TextWiderThanTheDesignIsCut) {
  const TextFont font{testFamily(), 28, true};
  // A 28-point bold line is far taller than 12 rows and wider than 30 columns, so both clamps
  // apply.
  const TextCells cells = renderTextCells("Weftanza", font, 30, 12);
  EXPECT_EQ(cells.width, 30);
  EXPECT_EQ(cells.height, 12);
}

TEST(TextCellsTest, StylesChangeTheCells) {
  const TextCells plain = renderTextCells("AB", {testFamily(), 14}, 200, 200);
  const TextCells bold = renderTextCells("AB", {testFamily(), 14, true}, 200, 200);
  // The positional fields are bold, italic and underline, so this line sets only underline.
  const TextCells under = renderTextCells("AB", {testFamily(), 14, false, false, true}, 200, 200);
  EXPECT_NE(plain.on, bold.on);
  EXPECT_NE(plain.on, under.on);
}

// The shipped font file gives these cells on every machine and every run.
TEST(TextCellsTest, ABAtNinePointsInTheTestFont) {
  // At 96 dots per inch, 9 points is 12 pixels; the advance and line height both round to 14,
  // giving 14 columns and 14 rows.
  const TextCells cells = renderTextCells("AB", {testFamily(), 9}, 200, 200);
  EXPECT_EQ(picture(cells),
            "..............\n"
            "..............\n"
            "...##...#####.\n"
            "...##...#....#\n"
            "...##...#....#\n"
            "..#..#..#....#\n"
            "..#..#..#####.\n"
            "..#..#..#....#\n"
            "..####..#....#\n"
            ".#....#.#....#\n"
            ".#....#.#####.\n"
            "..............\n"
            "..............\n"
            "..............\n");
}

}  // namespace
}  // namespace wz::motifs
