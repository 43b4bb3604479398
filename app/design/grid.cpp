#include "grid.h"

#include <QFile>
#include <algorithm>

#include "engine.h"
#include "grid_events.h"
#include "palette_events.h"

namespace wz::design {

namespace {

void announce(const QRect& cells) { gridEvents().announceCells(cells & wholeGrid()); }

QRect between(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// The last column or row a move visits for a bound, as the store counts it.
int lastOf(int bound) { return std::min(bound, GridSide - 1); }

}  // namespace

Grid& grid() {
  static Grid theGrid;
  return theGrid;
}

Cell Grid::cell(int x, int y) const { return eng::cell(x, y); }
bool Grid::isUsed(int x, int y) const { return eng::isUsed(x, y); }

// Only a cell that now holds something else is announced: a stroke passing
// over its own stitches repaints nothing.
void Grid::announceCell(int x, int y, const Cell& was) {
  if (cell(x, y) != was) announce(QRect(x, y, 1, 1));
}

void Grid::setFull(int x, int y, int colour) {
  const Cell was = cell(x, y);
  eng::setFull(x, y, colour);
  announceCell(x, y, was);
}
void Grid::setColor1(int x, int y, int colour) {
  const Cell was = cell(x, y);
  eng::setColor1(x, y, colour);
  announceCell(x, y, was);
}
void Grid::setColor2(int x, int y, int colour) {
  const Cell was = cell(x, y);
  eng::setColor2(x, y, colour);
  announceCell(x, y, was);
}
void Grid::setDirection(int x, int y, int direction) {
  const Cell was = cell(x, y);
  eng::setDirection(x, y, direction);
  announceCell(x, y, was);
}

int Grid::width() const { return eng::boundsX(); }
int Grid::height() const { return eng::boundsY(); }

void Grid::setSize(int width, int height) {
  eng::setBounds(width, height);
  gridEvents().announceSize();
}

void Grid::setOrigin(int x, int y) {
  m_origin = QPoint(x, y);
  eng::setOrigin(x, y);
}

void Grid::readColumn(int x, char* cells) const { eng::readColumn(x, cells); }
void Grid::writeColumn(int x, const char* cells) {
  eng::writeColumn(x, cells);
  announce(QRect(x, 0, 1, GridSide));
}

void Grid::clear() {
  eng::InitArray();
  announce(wholeGrid());
}

void Grid::keepUndoCopy() { eng::copyToBuffer(); }

// The grid and the palette come back together, and are shown once.
void Grid::restoreUndoCopy() {
  const DesignBurst burst;
  eng::restoreBuffer();
  announce(wholeGrid());
  paletteEvents().announce();
}

bool Grid::saveDataBlock(const QString& path) const {
  return eng::SaveData(QFile::encodeName(path).constData()) != 0;
}

bool Grid::loadDataBlock(const QString& path) {
  const DesignBurst burst;
  const bool read = eng::LoadData(QFile::encodeName(path).constData()) != 0;
  // Even a failed read may have emptied the grid.
  announce(wholeGrid());
  paletteEvents().announce();
  return read;
}

void Grid::line(int x1, int y1, int x2, int y2, int colour) {
  eng::doLine(x1, y1, x2, y2, colour);
  announce(between(x1, y1, x2, y2));
}

void Grid::block(int x1, int x2, int y1, int y2, int colour, bool filled) {
  eng::fillBlock(x1, x2, y1, y2, colour, filled);
  // An outline with one pair of sides crossed still draws the other pair.
  const bool touched = filled ? x1 <= x2 && y1 <= y2 : x1 <= x2 || y1 <= y2;
  if (touched) announce(between(x1, y1, x2, y2));
}

void Grid::circle(int x1, int y1, int x2, int y2, int colour, bool filled) {
  const QPoint o = m_origin;
  eng::addCircle(x1 - o.x(), y1 - o.y(), x2 - o.x(), y2 - o.y(), colour, filled);
  if (x1 <= x2 && y1 <= y2) announce(between(x1, y1, x2, y2));
}

void Grid::translate(int x1, int x2, int y1, int y2, int dx, int dy) {
  eng::translate(x1, x2, y1, y2, dx, dy);
  const GridBurst burst;
  if (dx != 0)
    announce(
        QRect(QPoint(std::min(x1, x1 + dx), 0), QPoint(std::max(x2, x2 + dx), lastOf(height()))));
  if (dy != 0)
    announce(
        QRect(QPoint(0, std::min(y1, y1 + dy)), QPoint(lastOf(width()), std::max(y2, y2 + dy))));
}

}  // namespace wz::design
