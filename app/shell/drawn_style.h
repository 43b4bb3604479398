// The program's widget style: the platform's own, except that the arrows of
// a tool bar too short for its tools are drawn rather than read from an image
// file. Finding that file's format made Qt load every image format plugin
// (and the libraries behind them) before the first window; the program reads
// no such format until a picture is opened.
#pragma once

#include <QProxyStyle>

namespace wz {

class DrawnStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace wz
