/*
 * Splits the part of the format before `rowEnd` at each `cellSep`, and reads each trimmed part as
 * a column width, right-aligned when it starts with '>'.
 */
#include "print_table.h"

namespace wz::print {

std::vector<TableColumn> parseTableFormat(const QString& format, QChar cellSep, QChar rowEnd) {
  std::vector<TableColumn> columns;
  const qsizetype end = format.indexOf(rowEnd);
  for (QString part : format.left(end < 0 ? format.size() : end).split(cellSep)) {
    part = part.trimmed();
    TableColumn c;
    c.alignRight = part.startsWith('>');
    if (c.alignRight) part.remove(0, 1);
    bool ok = false;
    c.width = part.toInt(&ok);
    // Parts that do not parse and negative widths are dropped, so there can be fewer columns than
    // parts.
    if (ok && c.width >= 0) columns.push_back(c);
  }
  return columns;
}

}  // namespace wz::print
