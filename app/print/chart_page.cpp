/*
 * Draws one chart page into a PrintDocument. drawChartPage clips to the grid and draws the page's
 * cells in the style ChartOptions picks: filled boxes, symbols, both, or stitch lines over cloth.
 * It then adds grid lines and the ChartSource's backstitches and knots, and lifts the clip for the
 * centre markers and the page's key. PageCells ties source, area, page and sizes together. It maps
 * page cell offsets to design coordinates and twip positions, and visits each cell row by row.
 * Pens, brushes and fonts live in the document between passes, so each pass sets what it uses.
 */
#include "chart_page.h"

#include <cmath>

#include "colour_symbol.h"
#include "platform/rgb.h"
#include "small_key.h"

namespace wz::print {

namespace {

// The page's part of the chart and the cells it shows.
struct PageCells {
  // These are references; a PageCells lives only within one drawChartPage call.
  const ChartSource& source;
  const PrintArea& area;
  const ChartPage& page;
  const ChartSizes& s;

  // These give design coordinates of the page's column j and row i; x1 and y1 give the cell's grid
  // edge in twips.
  int x(int j) const { return area.left + page.X + j; }
  int y(int i) const { return area.top + page.Y + i; }
  double x1(int j) const { return s.pLeftMargin + static_cast<double>(j) * s.pCharWidth; }
  double y1(int i) const { return s.pTopMargin + static_cast<double>(i) * s.pCharWidth; }
  template <class F>
  void each(F f) const {
    // The bounds are inclusive, since a page shows mx + 1 by my + 1 cells.
    for (int i = 0; i <= page.my; ++i)
      for (int j = 0; j <= page.mx; ++j) f(j, i, source.cell(x(j), y(i)));
  }
};

QString symbolOf(const ChartSource& source, int entry) {
  // Only the low byte is kept, read as unsigned, so a value with its high bit set gives a code
  // from 128 to 255 rather than a negative one.
  return QString(QChar(static_cast<char16_t>(static_cast<uint8_t>(source.symbol(entry)))));
}

void triangle(PrintDocument& doc, double ax, double ay, double bx, double by, double cx,
              double cy) {
  // QPolygon holds integer points, so the corners are rounded.
  doc.polygon(QPolygon({QPoint(qRound(ax), qRound(ay)), QPoint(qRound(bx), qRound(by)),
                        QPoint(qRound(cx), qRound(cy))}));
}

void draw_boxes(PrintDocument& doc, const PageCells& p, const ChartOptions& o,
                bool bUseFalseColor) {
  doc.setBrushStyle(0);
  const double c = p.s.pCharWidth;
  // Pen and brush share the fill so edges take the cell's colour. Style 3 fills with the symbol
  // colour instead.
  const auto paint = [&](int entry) {
    const int32_t fill = bUseFalseColor ? p.source.symbolColour(entry) : p.source.colour(entry);
    doc.setBrushColour(fill);
    doc.setPenColour(fill);
  };
  p.each([&](int j, int i, const StitchCellData& cell) {
    const double X1 = p.x1(j), Y1 = p.y1(i), X2 = X1 + c, Y2 = Y1 + c;
    // Colour 0 marks an empty half or cell; a full cell has direction 0.
    if (cell.direction == 0 && cell.color1 != 0 && o.full) {
      paint(cell.color1);
      doc.rectangle(X1, Y1, X2, Y2);
    }
    if (cell.direction == 0 || !o.half) return;
    // Direction 2 cuts the cell from top right to bottom left, giving color1 the top-left half and
    // color2 the bottom-right. Any other non-zero direction cuts from top left to bottom right,
    // with color1 below left and color2 above right.
    const bool rising = cell.direction == 2;
    if (cell.color1 != 0) {
      paint(cell.color1);
      rising ? triangle(doc, X1, Y1, X2, Y1, X1, Y2) : triangle(doc, X2, Y2, X1, Y2, X1, Y1);
    }
    if (cell.color2 != 0) {
      paint(cell.color2);
      rising ? triangle(doc, X2, Y1, X2, Y2, X1, Y2) : triangle(doc, X1, Y1, X2, Y1, X2, Y2);
    }
  });
}

void draw_Symbols(PrintDocument& doc, const PageCells& p, const ChartOptions& o, bool bColor) {
  const double c = p.s.pCharWidth, fsize = p.s.pFontSize;
  doc.setFontName(o.symbolFont);
  // Black is set once for plain symbols; coloured ones get their colour through colourSymbol.
  if (!bColor) doc.setTextColour(platform::Black);
  const auto symbol = [&](int entry, double size, double tx, double ty) {
    doc.setFontSize(size);
    doc.setCurrentPosition(tx, ty);
    if (bColor)
      colourSymbol(doc, symbolOf(p.source, entry), p.source.symbolColour(entry));
    else
      doc.text(symbolOf(p.source, entry));
  };
  p.each([&](int j, int i, const StitchCellData& cell) {
    const double tx = p.s.pLeftMarginChar + j * c, ty = p.s.pTopMarginChar + i * c;
    if (cell.direction == 0 && cell.color1 != 0 && o.full) symbol(cell.color1, fsize, tx, ty);
    if (cell.direction == 0 || !o.half) return;
    const double h = c * 0.5;
    const bool rising = cell.direction == 2;
    // Half-cell symbols are drawn at 0.6 size, in the quarter lying inside their half, matching
    // draw_boxes' triangles.
    if (cell.color1 != 0) symbol(cell.color1, fsize * 0.6, tx, rising ? ty : ty + h);
    if (cell.color2 != 0) symbol(cell.color2, fsize * 0.6, tx + h, rising ? ty + h : ty);
  });
}

void clothTiles(PrintDocument& doc, const PageCells& p, const ChartOptions& o) {
  if (o.cloth.isNull()) return;
  // Tiles are 8 by 8 cells (1440 twips at c = 180) laid from the grid's top-left corner. The
  // inclusive bounds add one more row and column than the page's rounded size.
  const double tile = 8.0 * p.s.pCharWidth;
  const PageGeometry g = doc.page();
  const int across = static_cast<int>(std::nearbyint(g.width / tile));
  const int down = static_cast<int>(std::nearbyint(g.height / tile));
  for (int a = 0; a <= across; ++a) {
    for (int b = 0; b <= down; ++b) {
      const double x = p.s.pLeftMargin + a * tile, y = p.s.pTopMargin + b * tile - 1;
      doc.picture(x, y, x + tile, y + tile, o.cloth);
    }
  }
  doc.setBrushStyle(0);
}

void draw_stitches(PrintDocument& doc, const PageCells& p, const ChartOptions& o) {
  clothTiles(doc, p, o);
  const double c = p.s.pCharWidth;
  // Half a cell, rounded to whole twips, is where the quarter stitches meet in the middle.
  const double h = std::nearbyint(c / 2);
  const auto pen = [&](int entry) {
    // For example, 2 strands give a pen 70 twips wide.
    doc.setPenWidth(p.source.strands(entry) * 20 + 30);
    doc.setPenColour(p.source.colour(entry));
  };
  p.each([&](int j, int i, const StitchCellData& cell) {
    const double X1 = p.x1(j), Y1 = p.y1(i), X2 = X1 + c, Y2 = Y1 + c;
    const double Xm = X1 + h, Ym = Y1 + h;
    if (cell.direction == 0 && cell.color1 != 0 && o.full) {
      pen(cell.color1);
      doc.line(X1, Y1, X2, Y2);
      doc.line(X1, Y2, X2, Y1);
    }
    if (cell.direction == 0 || !o.half) return;
    const bool rising = cell.direction == 2;
    if (cell.color1 != 0) {
      pen(cell.color1);
      // Each half gets a quarter stitch from its outer corner to the centre, plus the diagonal
      // between the halves. Both halves draw that diagonal, so color2's copy lies over color1's.
      rising ? doc.line(X1, Y1, Xm, Ym) : doc.line(X1, Y2, Xm, Ym);
      rising ? doc.line(X2, Y1, X1, Y2) : doc.line(X1, Y1, X2, Y2);
    }
    if (cell.color2 != 0) {
      pen(cell.color2);
      rising ? doc.line(Xm, Ym, X2, Y2) : doc.line(Xm, Ym, X2, Y1);
      rising ? doc.line(X1, Y2, X2, Y1) : doc.line(X1, Y1, X2, Y2);
    }
  });
}

// Heavy lines every tenth grid line, counted from the area's corner.
void draw_lines(PrintDocument& doc, const PageCells& p, const ChartOptions& o) {
  const double c = p.s.pCharWidth;
  const double left = p.s.pLeftMargin, top = p.s.pTopMargin;
  // mx + 2 vertical and my + 2 horizontal lines frame the mx + 1 by my + 1 cells.
  const double right = left + (p.page.mx + 1) * c, bottom = top + (p.page.my + 1) * c;
  // Style 1, plain symbols, gets a black grid; other styles use gridColour.
  doc.setPenColour(o.style == 1 ? platform::Black : o.gridColour);
  for (int k = 0; k <= p.page.mx + 1; ++k) {
    // Weight follows the offset from the area's corner, so on a page with X = 54 the line at k = 6
    // is heavy, and the heavy lines stay aligned across pages.
    doc.setPenWidth((k + p.page.X) % 10 == 0 ? 20 : 2);
    doc.line(left + k * c, top, left + k * c, bottom);
  }
  for (int k = 0; k <= p.page.my + 1; ++k) {
    doc.setPenWidth((k + p.page.Y) % 10 == 0 ? 20 : 2);
    doc.line(left, top + k * c, right, top + k * c);
  }
}

// Markers on the middle grid lines of the area, above and left of the grid,
// on every page whose cells reach the line.
void add_centres(PrintDocument& doc, const PageCells& p) {
  doc.setPenWidth(1);  // the stitches' wide pens would blunt the markers
  doc.setPenColour(platform::Black);
  doc.setBrushColour(platform::Black);
  doc.setBrushStyle(0);
  const double c = p.s.pCharWidth, half = c / 2;
  const int px = p.area.left + p.page.X, py = p.area.top + p.page.Y;
  const int cc = centreLine(p.area.left, p.area.right);
  const int cr = centreLine(p.area.top, p.area.bottom);
  const double top = p.s.pTopMargin, left = p.s.pLeftMargin;
  // The centre line is marked when it lies between the page's first and last grid lines, so a line
  // on a page boundary is marked on both pages.
  if (cc >= px && cc <= px + p.page.mx + 1) {
    const double x = left + (cc - px) * c;
    // The triangle sits above the top edge, pointing down at the line; the one for the row sits
    // left of the grid, pointing right.
    triangle(doc, x - half, top - half, x + half, top - half, x, top);
  }
  if (cr >= py && cr <= py + p.page.my + 1) {
    const double y = top + (cr - py) * c;
    triangle(doc, left - half, y - half, left, y, left - half, y + half);
  }
}

}  // namespace

void drawChartPage(PrintDocument& doc, const ChartSource& source, const PrintArea& area,
                   const ChartPage& page, const ChartSizes& s, const ChartOptions& o) {
  const PageCells cells{source, area, page, s};
  const int32_t c = s.pCharWidth;
  // The grid with a rim of 20 twips above and left and 40 right and below;
  // the stitches of neighbouring pages and the cloth stay out.
  doc.setCut(
      QRect(QPoint(s.pLeftMargin - 20, s.pTopMargin - 20),
            QPoint(s.pLeftMargin + (page.mx + 1) * c + 40, s.pTopMargin + (page.my + 1) * c + 40)));
  // Style 0 fills boxes, and style 3 fills them in symbol colours under symbols. Style 1 draws
  // black symbols and style 2 coloured ones. Style 4 draws stitches over the cloth and gets no
  // grid lines.
  if (o.style == 0 || o.style == 3) draw_boxes(doc, cells, o, o.style == 3);
  if (o.style >= 1 && o.style <= 3) draw_Symbols(doc, cells, o, o.style == 2);
  if (o.style == 4) draw_stitches(doc, cells, o);
  if (o.grid && o.style != 4) draw_lines(doc, cells, o);
  // The page's first design cell is narrowed to int16_t for the source's drawing calls.
  const auto x0 = static_cast<int16_t>(area.left + page.X);
  const auto y0 = static_cast<int16_t>(area.top + page.Y);
  if (o.backstitch) source.drawBackstitches(doc, x0, y0, s.pTopMargin, s.pLeftMargin, c * 0.15, c);
  // Later drawing starts from the full symbol size and symbol font, not the 0.6 size a half-cell
  // symbol may have left.
  doc.setFontSize(s.pFontSize);
  doc.setFontName(o.symbolFont);
  if (o.knots) source.drawKnots(doc, x0, y0, s.pTopMargin, s.pLeftMargin, c * 0.2, c, o.style != 4);
  // The markers and the key lie outside the grid's rim, so the cut is lifted first.
  doc.clearCut();
  // This resets the colours after coloured fills and stitch pens, so the markers and key start in
  // black.
  doc.setPenColour(platform::Black);
  doc.setBrushColour(platform::Black);
  if (o.centre) add_centres(doc, cells);
  if (o.keyOnEachPage) drawSmallKey(doc, o.used, o.style, o.symbolFont);
}

}  // namespace wz::print
