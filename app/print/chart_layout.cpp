/*
 * Works out a chart's layout in twips, 1440 to the inch. From the page geometry it finds the cell
 * side, margins and cells per page, then cuts the print area into pages column by column. It also
 * builds the header cross-references, centre lines, thread estimates and the key's size line.
 */
#include "chart_layout.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace wz::print {

namespace {

int32_t roundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

QString oneDecimal(double v) { return QString::number(v, 'f', 1); }

}  // namespace

std::optional<ChartSizes> get_sizes(const PageGeometry& page, int spi, bool keyOnEachPage) {
  // Above 1440, the cell side 1440 / spi would be 0 twips.
  if (spi < 1 || spi > 1440) return std::nullopt;
  ChartSizes s;
  const int32_t key = keyOnEachPage ? KeyStripWidth : 0;
  const int32_t c = 1440 / spi;
  const int32_t inset = roundHalfEven(c * 0.15);
  s.pCharWidth = c;
  // At spi 8, c = 180 and inset = 27. The font is 129 / 20 = 6 points, using integer division.
  s.pFontSize = roundHalfEven(c / 1.4) / 20;
  const int32_t across = page.width - page.left - page.right - 2 * inset - key;
  const int32_t down = page.height - page.top - page.bottom - 2 * inset;
  // A page without room for one cell would leave nothing to step the
  // pagination on by.
  if (across < c || down < c) return std::nullopt;
  // Two fewer cells than fit are counted. With 10000 twips across and c = 180, 55 cells fit,
  // pXBoxes is 53 and a page shows 54.
  s.pXBoxes = std::max(0, across / c - 2);
  s.pYBoxes = std::max(0, down / c - 2);
  s.pLeftMargin = page.left + key;
  s.pTopMargin = page.top;
  s.pLeftMarginChar = page.left + key + inset;
  s.pTopMarginChar = page.top + inset;
  return s;
}

Pagination paginate(int width, int height, const ChartSizes& sizes) {
  Pagination p;
  if (width < 1 || height < 1 || sizes.pXBoxes < 0 || sizes.pYBoxes < 0) return p;
  const int dx = width - 1, dy = height - 1;
  const int stepX = sizes.pXBoxes + 1, stepY = sizes.pYBoxes + 1;
  // This is the ceiling of width / stepX. Width 100 with stepX 54 gives 2 columns; the second
  // starts at X = 54 with mx = 45, showing 46 cells.
  p.across = dx / stepX + 1;
  p.down = dy / stepY + 1;
  p.pages.reserve(static_cast<size_t>(p.across) * p.down);
  for (int col = 0; col < p.across; ++col) {
    for (int row = 0; row < p.down; ++row) {
      ChartPage page;
      // Pages are numbered down each column first. The page to the left is therefore pagesDown
      // lower, and the one above is 1 lower.
      page.number = col * p.down + row + 1;
      page.column = col;
      page.row = row;
      page.X = col * stepX;
      page.Y = row * stepY;
      page.mx = std::min(dx - page.X, sizes.pXBoxes);
      page.my = std::min(dy - page.Y, sizes.pYBoxes);
      p.pages.push_back(page);
    }
  }
  return p;
}

PageText pageHeader(const ChartPage& page, int pagesDown) {
  const QString left =
      page.column > 0
          ? QCoreApplication::translate("wz::print", "< [p%1]").arg(page.number - pagesDown)
          : QString();
  const QString right =
      page.row > 0 ? QCoreApplication::translate("wz::print", "[p%1] ^").arg(page.number - 1)
                   : QString();
  return {left, {}, right};
}

// For 0..9 (10 cells) the result is 5. For 0..4, 2.5 rounds to 2; for 0..6, 3.5 rounds to 4.
int centreLine(int first, int last) { return first + roundHalfEven((last - first + 1) / 2.0); }

double threadEstimate(int full, int half, int knots, double backstitchInches, int strands,
                      double holesPerInch) {
  // A holesPerInch of zero or below makes the stitch part 0, leaving only the backstitch length.
  const double stitches = holesPerInch > 0 ? (full + half + knots) * (1.2 / holesPerInch) : 0.0;
  return (stitches + backstitchInches) * strands;
}

QString chartSizeLine(int width, int height, double holesPerInch) {
  // A holesPerInch of zero or below gives sizes of 0.0 instead of dividing by it. Centimetres use
  // 2.54 to the inch.
  const double w = holesPerInch > 0 ? width / holesPerInch : 0.0;
  const double h = holesPerInch > 0 ? height / holesPerInch : 0.0;
  return QCoreApplication::translate("wz::print", "Chart size : %1 x %2 stitches")
             .arg(width)
             .arg(height) +
         QCoreApplication::translate(
             "wz::print", ", measuring %1 x %2 inches (%3 x %4 cm.) at %5 stitches per inch.")
             .arg(oneDecimal(w), oneDecimal(h), oneDecimal(2.54 * w), oneDecimal(2.54 * h),
                  oneDecimal(holesPerInch));
}

}  // namespace wz::print
