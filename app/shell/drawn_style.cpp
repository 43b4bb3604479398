/*
 * Changes two things in the base style and passes everything else to it. Tool bar extension icons
 * are painted as small chevron pixmaps. The group box frame is drawn from a PNG read once, with
 * its format named. drawPrimitive falls back to the base style for other elements, when the
 * picture failed to load, or when the base style isn't fusion.
 */
#include "drawn_style.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QStyleOption>
#include <algorithm>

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
    // The transform swaps x and y, so the right-pointing chevron becomes a down-pointing one.
    p.drawPolyline(down ? QTransform(0, 1, 1, 0, 0, 0).map(right) : right);
  }
  return QIcon(pixmap);
}

// The base style's own picture of a group box frame, read as PNG by name.
const QPixmap& groupBoxFrame() {
  static const QPixmap frame = [] {
    QImageReader reader(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
  }();
  return frame;
}

// The room above the frame the base style leaves for the title.
constexpr int GroupBoxTopMargin = 3;

}  // namespace

QIcon DrawnStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                               const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton) return chevrons(false);
  if (icon == SP_ToolBarVerticalExtensionButton) return chevrons(true);
  return QProxyStyle::standardIcon(icon, option, widget);
}

void DrawnStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const QPixmap& frame = groupBoxFrame();
  if (element != PE_FrameGroupBox || frame.isNull() ||
      baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  // An untitled, uncheckable box gets only the margin. Any other box also clears the taller of the
  // indicator and a text line: font height 16 and indicator 13 give 19.
  const int top = box && !box->isCheckable() && box->title().isEmpty()
                      ? GroupBoxTopMargin
                      : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                 option->fontMetrics.height()) +
                            GroupBoxTopMargin;
  // The 6-pixel edges of the picture keep their size; only its middle stretches to the rect.
  qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame);
}

}  // namespace wz
