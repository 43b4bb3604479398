#include "design_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/surface.h"

namespace wz {

namespace {

int buttonOf(Qt::MouseButtons buttons) {
  if (buttons & Qt::LeftButton) return 1;
  if (buttons & Qt::RightButton) return 2;
  return 0;
}

}  // namespace

DesignView::DesignView(QWidget* parent) : QWidget(parent) {
  setObjectName("maingrid");
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_image = QImage(1, 1, QImage::Format_RGB32);
  m_image.fill(Qt::white);
  attach();
}

DesignView::~DesignView() { platform::releaseSurface(m_surface); }

void DesignView::attach() {
  platform::releaseSurface(m_surface);
  m_surface = platform::attachSurface(&m_image, [this](const QRect& r) { update(r); });
}

void DesignView::fitImage() {
  if (m_image.size() == size() || width() <= 0 || height() <= 0) return;
  QImage resized(size(), QImage::Format_RGB32);
  resized.fill(Qt::white);
  QPainter(&resized).drawImage(0, 0, m_image);
  m_image = resized;
  attach();
}

void DesignView::resizeEvent(QResizeEvent*) { fitImage(); }

void DesignView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.drawImage(event->rect(), m_image, event->rect());
}

void DesignView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (const int button = buttonOf(event->buttons()); button && cellSize > 0)
    emit cellPressed(button, at.x() / cellSize, at.y() / cellSize);
}

void DesignView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (const int button = buttonOf(event->buttons()); button && cellSize > 0 && rect().contains(at))
    emit cellDragged(button, at.x() / cellSize, at.y() / cellSize);
}

}  // namespace wz
