#include "rulers.h"

#include <QPainter>
#include <cmath>

namespace wz {

std::vector<RulerMark> rulerMarks(int length, int zoom, int scroll, float holesPerInch,
                                  int designEnd) {
  std::vector<RulerMark> marks;
  if (zoom <= 0) return marks;
  // Whole-number arithmetic, as the count is used for whole inches of cells.
  const int holes = std::max(1, static_cast<int>(std::nearbyint(holesPerInch)));
  for (int p = 0; p <= length; p += zoom) {
    const int n = scroll + p / zoom;
    if (n > designEnd) break;  // a ruler longer than the design counts no cloth past it
    marks.push_back({p, n % holes == 0 ? n / holes : -1});
  }
  return marks;
}

Ruler::Ruler(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_orientation(orientation) {
  setObjectName(orientation == Qt::Horizontal ? "horiz_ruler" : "Vert_ruler");
  setMouseTracking(true);  // moves without a button: the bookmark reminder listens
  setToolTip(tr("Scale"));
}

// Every full redraw of the view redraws the rulers; most leave them as they were.
void Ruler::draw(int zoom, int scroll, float holesPerInch, int designEnd, int offset) {
  const Drawn drawn{zoom,
                    scroll,
                    designEnd,
                    offset,
                    holesPerInch,
                    size().expandedTo(QSize(1, 1)),
                    palette().color(QPalette::Button).rgb(),
                    font().key()};
  if (m_drawn == drawn) return;
  m_drawn = drawn;
  m_image = QImage(drawn.size, QImage::Format_RGB32);
  m_image.fill(palette().color(QPalette::Button));
  QPainter p(&m_image);
  QFont f = font();
  f.setPointSizeF(8.25);
  p.setFont(f);
  p.setPen(Qt::black);
  const bool across = m_orientation == Qt::Horizontal;
  const int length = across ? width() : height();
  for (const RulerMark& m : rulerMarks(length, zoom, scroll, holesPerInch, designEnd)) {
    if (across) {
      p.drawLine(m.position, height(), m.position, height() / 2);
      if (m.inch >= 0)
        p.drawText(m.position - 3, p.fontMetrics().ascent(), QString::number(m.inch));
    } else {
      const int y = m.position + offset;
      p.drawLine(width() / 2, y, width(), y);
      if (m.inch >= 0) p.drawText(0, y - 5 + p.fontMetrics().ascent(), QString::number(m.inch));
    }
  }
  update();
}

void Ruler::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  p.drawImage(0, 0, m_image);
}

void Ruler::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved();
  QWidget::mouseMoveEvent(event);
}

}  // namespace wz
