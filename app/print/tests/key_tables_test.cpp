/*
 * Checks the key tables and the cell hook that draws into them. stitchKeyTable and beadKeyTable
 * turn key entries into PrintTable rows and keep each entry's index as row data. The swatch and
 * symbol cells are left for keyCellHook to paint while the document lays out the table under a
 * stitch or bead tag. The four sample entries cover a stitched thread, a backstitch-only thread, a
 * bead-only thread and an unused one, so each table's row filter can be seen.
 */
#include "key_tables.h"

#include <gtest/gtest.h>

#include "recorded_texts.h"

namespace wz::print {
namespace {

using test::opsOf;
using test::textsOf;

// Colours keep red in the low byte, so Red is 0x0000FF.
constexpr int32_t Red = 0x0000FF, Green = 0x00FF00;

std::vector<KeyEntry> entries() {
  // After name and comment come strands, full, half, knots and beads, then the figure behind the
  // Inches column.
  KeyEntry stitched{3, Red, Green, 'A', "321", "Red", "", 2, 150, 20, 4, 0, 36};
  KeyEntry backOnly{5, Green, Red, 'B', "699", "Green", "outline", 1, 0, 0, 0, 0, 12.5};
  KeyEntry beadOnly{7, 0xFF0000, 0xFF0000, 'C', "00557", "Gold", "", 1, 0, 0, 0, 12, 0};
  KeyEntry unused{9, 0, 0, 'D', "310", "Black", "", 2, 0, 0, 0, 0, 0};
  return {stitched, backOnly, beadOnly, unused};
}

TEST(KeyTables, StitchTableHasAColumnPerFigureAndARowPerThreadInUse) {
  const PrintTable t = stitchKeyTable(entries(), 14);
  // There are thirteen columns; from index 5 come the eight named ones checked below.
  ASSERT_EQ(t.columns.size(), 13u);
  EXPECT_EQ(t.columns[0].width, 2);
  EXPECT_EQ(t.columns[6].width, 1960);
  EXPECT_FALSE(t.columns[7].alignRight);
  EXPECT_TRUE(t.columns[8].alignRight);
  EXPECT_EQ(t.columns[12].width, 750);
  EXPECT_EQ(t.header.mid(5),
            QStringList({"Number", "Name", "Comment", "St", "Knots", "Full", "Half", "Inches"}));
  // Only entries with stitches, knots or backstitch get a row; the bead-only and unused entries
  // are dropped.
  ASSERT_EQ(t.rows.size(), 2u);  // the bead-only and unused entries have none
  EXPECT_EQ(t.rows[0].data, 3);
  EXPECT_TRUE(t.rows[0].cells[0].isEmpty());  // the entry is data, not text
  EXPECT_EQ(t.rows[0].cells.mid(5),
            QStringList({"321", "Red", "", "2", "4", "150", "20", "101.8"}));
  // The backstitch-only row has 1 strand, no knots or stitches, and 12.5 inches.
  EXPECT_EQ(t.rows[1].cells.mid(8), QStringList({"1", "0", "0", "0", "12.5"}));
}

TEST(KeyTables, BeadTableListsOnlyBeads) {
  const PrintTable t = beadKeyTable(entries());
  ASSERT_EQ(t.columns.size(), 10u);
  EXPECT_EQ(t.header.last(), "Beads");
  ASSERT_EQ(t.rows.size(), 1u);
  EXPECT_EQ(t.rows[0].data, 7);
  // cells[3] holds the bead mark character, which the hook draws as a figure instead of text.
  EXPECT_EQ(t.rows[0].cells[3], QString(QChar(35)));
  // The column after the comment holds a single space rather than a count.
  EXPECT_EQ(t.rows[0].cells.mid(5), QStringList({"00557", "Gold", "", " ", "12"}));
}

TEST(KeyTables, TheHookColoursSwatchAndSymbolAndDrawsTheSampleInsideItsColumn) {
  for (int style : {1, 2}) {
    PrintDocument doc;
    const auto list = entries();
    // Style 1 paints swatches in the entry colour and style 2 in the symbol colour, as the first
    // row's check shows.
    doc.setCellHook(keyCellHook(doc, list, style, "Pellinor Software"));
    doc.startDoc();
    doc.setTag(StitchTableTag);
    doc.setCurrentPosition(1440, 3000);
    doc.addTable(stitchKeyTable(list, 14));
    doc.endDoc();
    const RecordedPage& page = doc.recordedPage(0);
    // The swatches are figures filled in their colour, one a row; no text.
    std::vector<int32_t> colours;
    int32_t current = 0;
    for (const PrintOp& op : page.ops) {
      if (const auto* b = std::get_if<BrushOp>(&op)) current = b->colour;
      if (std::holds_alternative<PathOp>(op)) colours.push_back(current);
    }
    // There is one swatch per row, for two rows.
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0], style == 1 ? Red : Green) << style;
    EXPECT_FALSE(textsOf(page).contains(QString(QChar(34))));
    const auto lines = opsOf<LineOp>(page);
    ASSERT_EQ(lines.size(), 2u);  // one sample a row, none in the header
    // This is the left edge of the fifth column: the table starts at 1440 and the first four
    // columns are 2, 350, 280 and 280 twips wide. The sample line must fit within 200 twips of
    // that edge.
    const int32_t column5 = 1440 + 2 + 350 + 280 + 280;
    EXPECT_GT(lines[0].from.x(), column5);
    EXPECT_LT(lines[0].to.x(), column5 + 200);
    const auto pens = opsOf<PenOp>(page);
    EXPECT_TRUE(std::any_of(pens.begin(), pens.end(),
                            [](const PenOp& p) { return p.colour == Red && p.width == 20; }));
    EXPECT_TRUE(textsOf(page).contains("101.8"));
  }
}

TEST(KeyTables, NoSampleInTheBeadTable) {
  PrintDocument doc;
  const auto list = entries();
  doc.setCellHook(keyCellHook(doc, list, 0, "Pellinor Software"));
  doc.startDoc();
  doc.setTag(BeadTableTag);
  doc.addTable(beadKeyTable(list));
  doc.endDoc();
  // The bead table gets no sample line even with a hook installed, and its only figure is the bead
  // mark.
  EXPECT_TRUE(opsOf<LineOp>(doc.recordedPage(0)).empty());
  EXPECT_TRUE(textsOf(doc.recordedPage(0)).contains("Gold"));
  // The bead mark is a figure, not text.
  EXPECT_EQ(opsOf<PathOp>(doc.recordedPage(0)).size(), 1u);
  EXPECT_FALSE(textsOf(doc.recordedPage(0)).contains(QString(QChar(35))));
}

}  // namespace
}  // namespace wz::print
