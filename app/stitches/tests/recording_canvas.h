// A PrintCanvas that writes down each call, one line of text a call.
#pragma once

#include <QStringList>

#include "print_canvas.h"

namespace wz::test {

// Each override appends one line to `calls`, so a test compares the full ordered list of canvas
// calls with the lines it expects.
class RecordingCanvas : public PrintCanvas {
 public:
  void setPenWidth(double width) override { add(QStringLiteral("width %1").arg(width)); }
  void setPenColour(int32_t colour) override { add(QStringLiteral("pen %1").arg(hex(colour))); }
  void setBrushColour(int32_t colour) override { add(QStringLiteral("brush %1").arg(hex(colour))); }
  void line(double x1, double y1, double x2, double y2) override {
    add(QStringLiteral("line %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
  }
  void circle(double x, double y, double r) override {
    add(QStringLiteral("circle %1 %2 %3").arg(x).arg(y).arg(r));
  }
  void setCurrentPosition(double x, double y) override {
    add(QStringLiteral("at %1 %2").arg(x).arg(y));
  }
  void text(const QString& text) override { add(QStringLiteral("text ") + text); }

  QStringList calls;

 private:
  // Colours come out in lowercase hex with no leading zeros. rgb(200, 30, 10), with red in the low
  // byte, is 0x0a1ec8 and reads "a1ec8", and black reads "0".
  static QString hex(int32_t colour) { return QString::number(colour, 16); }
  void add(const QString& call) { calls << call; }
};

}  // namespace wz::test
