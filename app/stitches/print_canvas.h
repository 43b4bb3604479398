// What the stitch collections need of a printed page: a pen, a brush, lines,
// circles and a line of text at a current position. Positions and sizes are
// in twips (1440 per inch) from the paper's top-left corner; colours are
// platform::Rgb values (red in the low byte).
#pragma once

#include <QString>
#include <cstdint>

namespace wz {

class PrintCanvas {
 public:
  virtual ~PrintCanvas() = default;

  // Pen and brush last until changed; lines use the pen, circles both.
  virtual void setPenWidth(double width) = 0;
  virtual void setPenColour(int32_t colour) = 0;
  virtual void setBrushColour(int32_t colour) = 0;

  virtual void line(double x1, double y1, double x2, double y2) = 0;
  // A circle of radius r centred on (x, y), outlined by the pen, filled by
  // the brush.
  virtual void circle(double x, double y, double r) = 0;

  // Where the next text starts (the top-left of its first character).
  virtual void setCurrentPosition(double x, double y) = 0;
  // Text in the page's current font, without a line break; the current
  // position moves on past it.
  virtual void text(const QString& text) = 0;
};

}  // namespace wz
