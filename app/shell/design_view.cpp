#include "design_view.h"

#include <QPainter>
#include <QPaintEvent>

#include "engine.h"
#include "engine_values.h"
#include "platform/surface.h"

namespace wz {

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

void DesignView::resizeEvent(QResizeEvent*) {
  if (m_image.size() == size() || width() <= 0 || height() <= 0) return;
  QImage grown(size(), QImage::Format_RGB32);
  grown.fill(Qt::white);
  QPainter(&grown).drawImage(0, 0, m_image);
  m_image = grown;
  attach();
}

void DesignView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.drawImage(event->rect(), m_image, event->rect());
}

void DesignView::redrawBlocks(int zoom) {
  int16_t cols = static_cast<int16_t>(viewCols(zoom)), rows = static_cast<int16_t>(viewRows(zoom));
  int16_t fill = 0;
  int32_t dc = m_surface;
  m_image.fill(Qt::white);
  eng::DrawBlocks(&dc, &cols, &rows, eng::v16(zoom), eng::v16(zoom), eng::v16(0), &fill);
  update();
}

}  // namespace wz
