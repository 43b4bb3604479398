/*
 * A widget that draws its own ImageBuffer, scaled down to fit and centred, and turns mouse
 * positions into picture pixels. pictureRect decides where the picture goes; picturePoint inverts
 * that mapping; paintEvent uses the same mapping to draw the selection. In rubber-band mode a left
 * press records m_dragStart, and each move or release rewrites the buffer's Sel fields through
 * dragTo until release clears it.
 */
#include "image_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace wz {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  // With tracking on, moves are reported even when no button is held.
  setMouseTracking(true);
  connect(&m_buffer, &ImageBuffer::Change, this, qOverload<>(&QWidget::update));
}

QRect ImageView::pictureRect() const {
  const QImage& picture = m_buffer.Picture();
  if (picture.isNull() || width() <= 0 || height() <= 0) return {};
  QSize shown = picture.size();
  if (shown.width() > width() || shown.height() > height())
    shown = shown.scaled(size(), Qt::KeepAspectRatio).expandedTo({1, 1});
  return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QPoint ImageView::picturePoint(QPoint widgetPosition) const {
  const QRect shown = pictureRect();
  if (shown.isEmpty()) return {};
  const QPoint inside = widgetPosition - shown.topLeft();
  // The multiplication is done in 64 bits to avoid overflow. With the 800 × 600 example, a widget
  // point of (200,150) maps to picture (400,200).
  const int x = int(qint64(inside.x()) * m_buffer.ImageWidth() / shown.width());
  const int y = int(qint64(inside.y()) * m_buffer.ImageHeight() / shown.height());
  // Coordinates are clamped to the range 0 through the width or height inclusive, so positions
  // outside the drawn picture land on its border.
  return {std::clamp(x, 0, m_buffer.ImageWidth()), std::clamp(y, 0, m_buffer.ImageHeight())};
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const QRect shown = pictureRect();
  if (shown.isEmpty()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(shown, m_buffer.Picture());
  const QRect selection = m_buffer.selection();
  if (selection.isEmpty()) return;
  const double sx = double(shown.width()) / m_buffer.ImageWidth();
  const double sy = double(shown.height()) / m_buffer.ImageHeight();
  p.setPen(QPen(ForeColor, 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(shown.left() + selection.left() * sx, shown.top() + selection.top() * sy,
                    selection.width() * sx, selection.height() * sy));
}

void ImageView::dragTo(QPoint end) {
  const QRect band = QRect(*m_dragStart, end).normalized();
  m_buffer.SelLeft = band.left();
  m_buffer.SelTop = band.top();
  m_buffer.SelWidth = std::abs(end.x() - m_dragStart->x());
  m_buffer.SelHeight = std::abs(end.y() - m_dragStart->y());
  update();
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = picturePoint(event->position().toPoint());
  emit MouseDown(at.x(), at.y());
  // MouseDown is emitted in every mode; a drag begins only on a left press in rubber-band mode.
  if (MouseMode == RubberBand && event->button() == Qt::LeftButton) m_dragStart = at;
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = picturePoint(event->position().toPoint());
  emit MouseMove(at.x(), at.y());
  if (m_dragStart && MouseMode == RubberBand) dragTo(at);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = picturePoint(event->position().toPoint());
  if (m_dragStart && MouseMode == RubberBand) dragTo(at);
  // The drag ends before MouseUp is emitted, so handlers see the final selection.
  m_dragStart.reset();
  emit MouseUp(at.x(), at.y());
}

}  // namespace wz
