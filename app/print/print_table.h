// A table for the recorded document: columns of fixed width, a header row
// repeated on every page the table runs onto, and rows whose cells are kept
// apart as a list, so no text in a cell can split a row.
#pragma once

#include <QStringList>
#include <cstdint>
#include <vector>

namespace wz::print {

struct TableColumn {
  int32_t width = 0;  // twips
  bool alignRight = false;
};

struct TableRow {
  QStringList cells;
  // The caller's own value for the row, handed to the cell hook and never
  // printed (the key keeps its palette index here).
  int64_t data = 0;
};

struct PrintTable {
  std::vector<TableColumn> columns;
  QStringList header;  // no header row when empty
  std::vector<TableRow> rows;
  int32_t headerColour = 0xFFFFFF;
};

// What the cell hook gets before a cell is printed: row 0 is the header,
// columns count from 1. The hook may change `text`, the document's font, text
// colour and pen, and draw relative to the document's current position, which
// is the cell's top-left corner (a row is laid out with its top at 0 and then
// placed, so `top` is 0). Font, colours and pen return to the table's own
// after the cell.
struct TableCellEvent {
  int row = 0;
  int column = 0;
  QString text;
  int64_t data = 0;
  int32_t left = 0, top = 0, width = 0;
  // How the text goes down: as text; as its outline filled with the brush
  // (a mark that is no text); or as text over its outline drawn in the pen,
  // a ring round it.
  enum class Look { Text, Figure, RingedText } look = Look::Text;
};

// Column widths from a format of widths in twips separated by `cellSep`, ended
// by `rowEnd`; ">" before a width right-aligns the column. Parts that are not
// a width are skipped.
std::vector<TableColumn> parseTableFormat(const QString& format, QChar cellSep = QChar(0xFF),
                                          QChar rowEnd = QChar(0xFE));

}  // namespace wz::print
