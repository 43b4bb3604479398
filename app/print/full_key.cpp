/*
 * Lays out the key on a fresh page. It prints the chart-size line first, then headed tables for
 * stitches, beads and shopping, and last the trimmed comments. The cell hook that colours the key
 * tables is installed before them and cleared before the shopping table. Each table's tag lets
 * that hook tell the stitch table from the bead table.
 */
#include "full_key.h"

#include <QCoreApplication>
#include <numeric>

#include "chart_layout.h"
#include "platform/rgb.h"
#include "shopping_list.h"

namespace wz::print {

namespace {

void heading(PrintDocument& doc, const QString& text) {
  doc.paragraph({});
  doc.setFontBold(true);
  doc.paragraph(text);
  doc.setFontBold(false);
}

void table(PrintDocument& doc, const QString& tag, const PrintTable& t) {
  // Moves down 50 twips so that the table does not touch its heading.
  doc.setCurrentPosition(doc.currentX(), doc.currentY() + 50);
  doc.setPenWidth(1);
  doc.setTableBorder(7);
  doc.setTag(tag);
  doc.addTable(t);
}

}  // namespace

void drawFullKey(PrintDocument& doc, const FullKey& key) {
  if (!doc.isOpen()) return;
  doc.newPage();
  doc.setHeader(PageText{});
  doc.setFontName(QStringLiteral("Arial"));
  doc.setFontSize(7);
  doc.setFontBold(false);
  doc.setBrushColour(platform::Black);
  doc.setPenColour(platform::Black);
  doc.setTextColour(platform::Black);
  doc.setCurrentPosition(doc.page().left + 20, doc.page().top);
  doc.text(chartSizeLine(key.width, key.height, key.holesPerInch));
  doc.setCellHook(keyCellHook(doc, key.entries, key.printStyle, key.symbolFont));
  heading(doc, QCoreApplication::translate("wz::print", "Stitches"));
  table(doc, StitchTableTag, stitchKeyTable(key.entries, key.holesPerInch, key.printStyle == 2));
  const int beads = std::accumulate(key.entries.begin(), key.entries.end(), 0,
                                    [](int sum, const KeyEntry& e) { return sum + e.beads; });
  // The bead table, heading included, appears only when beads are printed and the entries hold at
  // least one bead in total.
  if (key.beads && beads > 0) {
    heading(doc, QCoreApplication::translate("wz::print", "Beads"));
    table(doc, BeadTableTag, beadKeyTable(key.entries));
  }
  doc.setCellHook({});
  doc.setFontName(QStringLiteral("Arial"));
  doc.setTextColour(platform::Black);
  // Beads are zeroed in a copy, so they stay off the shopping list when not printed and
  // key.entries is left unchanged.
  std::vector<KeyEntry> bought = key.entries;
  if (!key.beads)
    for (KeyEntry& e : bought) e.beads = 0;
  const PrintTable shopping = shoppingTable(bought, key.holesPerInch);
  if (!shopping.rows.empty()) {
    heading(doc, shoppingListTitle());
    table(doc, ShoppingTableTag, shopping);
  }
  const QString comments = key.comments.trimmed();
  // Comments made only of whitespace count as empty, so no Comments heading is printed.
  if (comments.isEmpty()) return;
  heading(doc, QCoreApplication::translate("wz::print", "Comments"));
  doc.paragraph(comments);
}

}  // namespace wz::print
