#include "drawn_style.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace wz {

namespace {

// Two small chevrons pointing right (or down): "more tools this way".
QIcon chevrons(bool down) {
  constexpr int Side = 8;
  QPixmap pixmap(Side, Side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  for (int at : {1, 4}) {
    const QPolygon right({{at, 1}, {at + 2, 3}, {at + 2, 4}, {at, 6}});
    p.drawPolyline(down ? QTransform(0, 1, 1, 0, 0, 0).map(right) : right);
  }
  return QIcon(pixmap);
}

}  // namespace

QIcon DrawnStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                               const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton) return chevrons(false);
  if (icon == SP_ToolBarVerticalExtensionButton) return chevrons(true);
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace wz
