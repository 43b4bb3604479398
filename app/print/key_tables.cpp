/*
 * Builds the key's stitch and bead tables as rows of cell strings, each row carrying its palette
 * entry as data. It also builds the cell hook the document calls for every cell to pick the font,
 * colours and drawing look. The hook finds a row's entry by matching the row data against
 * KeyEntry::index. Its column numbers count the row's strings from 1, so column 2 is the swatch,
 * columns 3 and 4 are the symbol (or bead mark), and column 5 is left blank for the line sample.
 */
#include "key_tables.h"

#include <QCoreApplication>
#include <algorithm>

#include "chart_layout.h"
#include "colour_symbol.h"
#include "platform/rgb.h"

namespace wz::print {

namespace {

constexpr char16_t SwatchCode = 34;  // a filled square in the symbol font
constexpr char16_t BeadCode = 35;    // the bead mark

QString symbolText(int code) {
  // Only the code's low byte is kept, so code 300 prints as character 44.
  return QString(QChar(static_cast<char16_t>(static_cast<uint8_t>(code))));
}

QStringList stitchCells(const KeyEntry& e, double hpi, bool noteLight) {
  const double inches = threadEstimate(e.full, e.half, e.knots, e.backstitchInches, e.strands, hpi);
  QString comment = e.comment;
  // The note follows any existing comment after one space, or stands alone when there is none.
  if (noteLight && isLightColour(e.symbolColour))
    comment = comment.isEmpty() ? lightColourNote() : comment + ' ' + lightColourNote();
  return {{},
          QString(QChar(SwatchCode)),
          symbolText(e.symbol),
          symbolText(e.symbol),
          {},
          e.number,
          e.name,
          comment,
          QString::number(e.strands),
          QString::number(e.knots),
          QString::number(e.full),
          QString::number(e.half),
          QString::number(inches, 'f', 1)};
}

QStringList beadCells(const KeyEntry& e) {
  return {{},     QStringLiteral(" "), symbolText(e.symbol), QString(QChar(BeadCode)), {}, e.number,
          e.name, e.comment,           QStringLiteral(" "),  QString::number(e.beads)};
}

// The key's column format: widths apart by character 255, ended by 254.
std::vector<TableColumn> keyColumns(const QStringList& widths) {
  // For example, {"2", "350"} becomes "2", character 255, "350", character 254.
  return parseTableFormat(widths.join(QChar(0xFF)) + QChar(0xFE));
}

}  // namespace

PrintTable stitchKeyTable(const std::vector<KeyEntry>& entries, double holesPerInch,
                          bool noteLightSymbols) {
  PrintTable t;
  // The thirteen widths match the thirteen strings that stitchCells and the header give each row.
  t.columns = keyColumns({"2", "350", "280", "280", "200", "1100", "1960", "1650", ">300", ">650",
                          ">750", ">650", ">750"});
  t.header = {{},
              {},
              {},
              {},
              {},
              QCoreApplication::translate("wz::print", "Number"),
              QCoreApplication::translate("wz::print", "Name"),
              QCoreApplication::translate("wz::print", "Comment"),
              QCoreApplication::translate("wz::print", "St"),
              QCoreApplication::translate("wz::print", "Knots"),
              QCoreApplication::translate("wz::print", "Full"),
              QCoreApplication::translate("wz::print", "Half"),
              QCoreApplication::translate("wz::print", "Inches")};
  for (const KeyEntry& e : entries)
    if (e.full + e.half + e.knots > 0 || e.backstitchInches > 0)
      t.rows.push_back({stitchCells(e, holesPerInch, noteLightSymbols), e.index});
  return t;
}

PrintTable beadKeyTable(const std::vector<KeyEntry>& entries) {
  PrintTable t;
  // The first ten of the stitch table's widths, matching the ten strings of beadCells.
  t.columns = keyColumns({"2", "350", "280", "280", "200", "1100", "1960", "1650", ">300", ">650"});
  t.header = {{},
              {},
              {},
              {},
              {},
              QCoreApplication::translate("wz::print", "Number"),
              QCoreApplication::translate("wz::print", "Name"),
              QCoreApplication::translate("wz::print", "Comment"),
              {},
              QCoreApplication::translate("wz::print", "Beads")};
  for (const KeyEntry& e : entries)
    if (e.beads > 0) t.rows.push_back({beadCells(e), e.index});
  return t;
}

PrintDocument::CellHook keyCellHook(PrintDocument& doc, const std::vector<KeyEntry>& entries,
                                    int printStyle, const QString& symbolFont) {
  // The entries, style and font are copied into the hook, but the document is held by reference,
  // so it must outlive the hook; drawFullKey clears the hook once the key tables are added.
  return [&doc, entries, printStyle, symbolFont](TableCellEvent& cell) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&cell](const KeyEntry& e) { return e.index == cell.data; });
    // A row whose data matches no entry gets a default entry, whose colours are 0.
    const KeyEntry entry = found != entries.end() ? *found : KeyEntry{};
    doc.setFontName(cell.column <= 4 ? symbolFont : QStringLiteral("Arial"));
    // Which table is being printed is read from the document's current tag, set before each table
    // is added.
    const bool stitches = doc.tag() == StitchTableTag;
    int32_t colour = platform::Black;
    if (cell.column == 1) colour = platform::White;
    // In print styles 0 and 1 the swatch shows the thread colour; in every other style it shows
    // the symbol colour.
    if (cell.column == 2) colour = printStyle <= 1 ? entry.colour : entry.symbolColour;
    if (cell.column == 4) colour = entry.symbolColour;
    doc.setTextColour(colour);
    // Header cells get only the font and text colour: no figure, ring or line sample.
    if (cell.row == 0) return;
    // The swatch and the bead mark are marks, not text.
    if ((cell.column == 2 && stitches) || (cell.column == 4 && !stitches)) {
      cell.look = TableCellEvent::Look::Figure;
      doc.setBrushColour(colour);
      doc.setBrushStyle(0);
      doc.setPenStyle(5);
      // A white swatch on white paper would not show at all.
      if (isLightColour(colour)) {
        doc.setPenColour(platform::Black);
        doc.setPenWidth(10);  // half a point, as the light symbols' ring
        doc.setPenStyle(0);
      }
    }
    // Only the stitch table's second symbol, in column 4, gets its colour or ring; column 3 keeps
    // the black set above.
    if (cell.column == 4 && stitches) prepareColourSymbolCell(doc, cell, colour);
    if (cell.column != 5 || !stitches) return;
    // The sample stays inside its own column, clear of the thread number.
    doc.setPenWidth(20);
    doc.setPenColour(entry.colour);
    doc.line(doc.currentX() + 40, doc.currentY() + 110, doc.currentX() + cell.width - 40,
             doc.currentY() + 110);
  };
}

}  // namespace wz::print
