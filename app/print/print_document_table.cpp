// Tables in the recorded document: rows laid out on their own, then placed
// on the page they fit, with the header again at the top of each new page.
#include <algorithm>
#include <cmath>
#include <utility>

#include "print_document.h"

namespace wz::print {

namespace {

constexpr int32_t CellPadX = 40;  // twips between a cell's edge and its text
constexpr int32_t CellPadY = 20;

// Whole lines of `text` that fit `width`, broken at spaces where possible.
QStringList cellLines(const QString& text, double width, const QFontMetricsF& m) {
  QStringList lines;
  for (const QString& hard : text.split('\n')) {
    QString line;
    for (const QString& word : hard.split(' ')) {
      const QString longer = line.isEmpty() ? word : line + ' ' + word;
      if (!line.isEmpty() && m.horizontalAdvance(longer) > width) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
    }
    lines << line;
  }
  return lines;
}

}  // namespace

void PrintDocument::addTable(const PrintTable& table) {
  if (!m_open || table.columns.empty()) return;
  if (!table.header.isEmpty()) addTableRow(table, 0, table.header, 0);
  for (size_t i = 0; i < table.rows.size(); ++i)
    addTableRow(table, static_cast<int>(i) + 1, table.rows[i].cells, table.rows[i].data);
  m_x = m_page.left;
}

void PrintDocument::addTableRow(const PrintTable& table, int row, const QStringList& cells,
                                int64_t data) {
  std::vector<PrintOp> ops;
  const int32_t height = layOutRow(table, row, cells, data, ops);
  if (m_y + height > bottomLimit() && m_y > m_page.top) {
    newPage();
    if (row != 0 && !table.header.isEmpty()) {
      std::vector<PrintOp> head;
      const int32_t headHeight = layOutRow(table, 0, table.header, 0, head);
      place(head, headHeight);
    }
  }
  place(ops, height);
}

void PrintDocument::place(std::vector<PrintOp>& ops, int32_t height) {
  const auto top = static_cast<int32_t>(std::lround(m_y));
  for (PrintOp& op : ops) {
    shiftDown(op, top);
    record(std::move(op));
  }
  m_y = top + height;
}

int32_t PrintDocument::layOutRow(const PrintTable& table, int row, const QStringList& cells,
                                 int64_t data, std::vector<PrintOp>& ops) {
  const State saved = m_state;
  const double savedX = m_x, savedY = m_y;
  // The row is laid out at the top of nowhere; a cut in force is applied
  // where it is placed, by the clip it recorded.
  const std::optional<QRect> cut = std::exchange(m_cut, std::nullopt);
  m_target = &ops;
  int32_t height = 0;
  int32_t x = m_page.left;
  for (size_t c = 0; c < table.columns.size(); ++c) {
    const TableColumn& column = table.columns[c];
    TableCellEvent cell{
        row,          static_cast<int>(c) + 1,   cells.value(static_cast<qsizetype>(c)), data, x, 0,
        column.width, TableCellEvent::Look::Text};
    m_x = x;
    m_y = 0;
    if (m_cellHook) m_cellHook(cell);
    height = std::max(height, cellText(cell, column));
    restoreState(saved);
    x += column.width;
  }
  if (row == 0) fillBehind(ops, saved, table.headerColour, x, height);
  if (m_tableBorder != 0) drawRowRules(table, x, height);
  m_target = nullptr;
  m_cut = cut;
  m_x = savedX;
  m_y = savedY;
  return height;
}

int32_t PrintDocument::cellText(const TableCellEvent& cell, const TableColumn& column) {
  const double inner = std::max(1, column.width - 2 * CellPadX);
  const QStringList lines = cellLines(cell.text, inner, m_metrics);
  const int32_t step = lineHeight();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const double advance = m_metrics.horizontalAdvance(lines[i]);
    const double left =
        column.alignRight ? cell.left + column.width - CellPadX - advance : cell.left + CellPadX;
    m_y = CellPadY + i * step;
    m_x = left;
    if (cell.look != TableCellEvent::Look::Text) outlineText(lines[i]);
    m_x = left;
    if (cell.look != TableCellEvent::Look::Figure) text(lines[i]);
  }
  return static_cast<int32_t>(lines.size()) * step + 2 * CellPadY;
}

void PrintDocument::restoreState(const State& s) {
  setPenWidth(s.pen.width);
  setPenColour(s.pen.colour);
  setPenStyle(s.pen.style);
  setBrushColour(s.brush.colour);
  setBrushStyle(s.brush.style);
  setTextColour(s.textColour);
  m_fontFamily = s.font.family;
  m_fontSize = s.font.size;
  m_bold = s.font.bold;
  fontChanged();
}

// The header's background goes under what the row drew; the pen and brush
// are put back before the row's own operations run.
void PrintDocument::fillBehind(std::vector<PrintOp>& ops, const State& s, int32_t colour,
                               int32_t right, int32_t height) {
  const PrintOp fill[] = {PenOp{colour, 0, 5}, BrushOp{colour, 0},
                          RectOp{QPoint(m_page.left, 0), QPoint(right, height), 0, 0}, s.pen,
                          s.brush};
  ops.insert(ops.begin(), std::begin(fill), std::end(fill));
}

void PrintDocument::drawRowRules(const PrintTable& table, int32_t right, int32_t height) {
  line(m_page.left, 0, right, 0);
  line(m_page.left, height, right, height);
  int32_t x = m_page.left;
  line(x, 0, x, height);
  for (const TableColumn& column : table.columns) {
    x += column.width;
    line(x, 0, x, height);
  }
}

}  // namespace wz::print
