// The program's widget style: the platform's own, except that the arrows of
// a tool bar too short for its tools are drawn rather than read from an image
// file, and a group box's frame picture is read as the PNG it is. Finding an
// image file's format by asking made Qt load every image format plugin (and
// the libraries behind them) at the first window; the program reads no such
// format until a picture is opened.
#pragma once

#include <QProxyStyle>

namespace wz {

class DrawnStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  // A group box's frame, pixel for pixel as the base style draws it.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace wz
