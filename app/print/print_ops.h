// The drawing operations a recorded page holds, in twips from the paper's
// top-left corner (1440 per inch, 32-bit, so any paper size fits). Pens,
// brushes, fonts and the text colour are operations too: a page replays in
// order, starting from the state its first operation sets.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace wz::print {

struct PenOp {
  int32_t colour;  // red in the low byte
  int32_t width;   // twips
  int style;       // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
};
struct BrushOp {
  int32_t colour;
  int style;  // 0 solid, 1 none, 2..7 hatches (7 diagonal cross)
};
struct FontOp {
  QString family;
  int32_t size;  // twips (20 a point)
  bool bold;
};
struct TextColourOp {
  int32_t colour;
};
struct LineOp {
  QPoint from, to;
};
struct RectOp {
  QPoint corner1, corner2;
  int32_t rx, ry;  // rounded corners; 0 for square ones
};
struct CircleOp {
  QPoint centre;
  int32_t radius;
};
struct PolygonOp {
  QPolygon points;
};
// One line of text; `baseline` is where the glyphs stand, worked out when the
// text was recorded so that replay needs no layout.
struct TextOp {
  QPoint baseline;
  QString text;
};
// A figure of any shape, such as a glyph's outline: filled with the brush and
// drawn round with the pen like the other figures.
struct PathOp {
  QPainterPath path;
};
struct PictureOp {
  QPoint corner1, corner2;  // the picture is stretched over this rectangle
  QImage image;
};

// What follows is drawn only inside `area` (when `on`), up to the next one.
struct ClipOp {
  QRect area;
  bool on;
};

using PrintOp = std::variant<PenOp, BrushOp, FontOp, TextColourOp, LineOp, RectOp, CircleOp,
                             PolygonOp, TextOp, PictureOp, ClipOp, PathOp>;

// Moves an operation down the page (tables lay a row out before they know
// which page it lands on).
void shiftDown(PrintOp& op, int32_t dy);

// A header or footer: three parts, printed at the left margin, in the
// middle and against the right margin; "%d" in them becomes the page number.
struct PageText {
  QString left, centre, right;

  // From "left|centre|right": the first two bars part the text; a bar after
  // them stays in the right part.
  static PageText parse(const QString& text);
  // Back to "left|centre|right" ("" when all three are empty).
  QString joined() const;
  bool isEmpty() const { return left.isEmpty() && centre.isEmpty() && right.isEmpty(); }
};

struct RecordedPage {
  std::vector<PrintOp> ops;
  // As they stood when the page was finished.
  PageText header;
  PageText footer;
  int border = 0;  // 0 none, any other style a frame round the printable area
};

}  // namespace wz::print
